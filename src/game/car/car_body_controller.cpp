#include "game/car/car_body_controller.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/garage/car_record.h"
#include "game/record/database.h"
#include "vehicle/caliper_follower.h"
#include "vehicle/car_controller.h"

namespace dravelin {

namespace {

// The middle of what is drawn of a wheel, or the wheel's own place when nothing is.
Vec3 VisualCentre(const SceneObject& wheel) {
    bool any = false;
    Bounds all;
    for (const Ref<MeshRenderer>& renderer : wheel.GetAllInChildren<MeshRenderer>()) {
        if (!renderer || !renderer->Enabled() || !renderer->mesh) continue;
        const Bounds bounds = renderer->Object().BoundsToWorld(renderer->mesh->LocalBounds());
        if (any) {
            all.Include(bounds);
        } else {
            all = bounds;
            any = true;
        }
    }
    return any ? all.Center() : wheel.Position();
}

}  // namespace

void CarBodyController::OnCreate() {
    const std::array<Ref<SceneObject>, 4> calipers = Calipers();
    for (size_t i = 0; i < calipers.size(); ++i)
        if (calipers[i]) caliperSeats_[i] = calipers[i]->Position();
    if (const std::optional<CarProperty> car = car_record::OfCurrentCar()) cJ = car->currentCarJant;
}

void CarBodyController::CalOn(int wI) {
    cJ = wI;
    if (wI != CarProperty::kNone) return;
    car_record::ChangeCurrentCar([](CarProperty& car) { car.currentCarJant = CarProperty::kNone; });
    Database::Instance().Save(true);
}

void CarBodyController::OnPhysicsStep() {
    if (car_record::InMainMenuScene()) SeatCalipers();
}

void CarBodyController::SeatCalipers() {
    const Ref<CarController> car = Object().Get<CarController>();
    if (!car) return;
    const std::array<Ref<SceneObject>, 4> wheels = {car->FrontLeftWheelTransform(), car->FrontRightWheelTransform(),
                                                    car->RearLeftWheelTransform(), car->RearRightWheelTransform()};
    const std::array<Ref<SceneObject>, 4> calipers = Calipers();
    for (size_t i = 0; i < calipers.size(); ++i) {
        if (!calipers[i]) continue;
        if (const Ref<CaliperFollower> follower = calipers[i]->Get<CaliperFollower>(); follower && follower->Enabled())
            follower->SetEnabled(false);
        if (wheels[i]) caliperSeats_[i].y = VisualCentre(*wheels[i]).y;
        calipers[i]->SetPosition(caliperSeats_[i]);
    }
}

}  // namespace dravelin
