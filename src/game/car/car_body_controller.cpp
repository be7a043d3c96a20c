/*
 * Switches a car between its outside body and its cockpit, leans the visible body, and seats the
 * brake calipers in the main menu. OnCreate records the resting state first: renderer flags,
 * rotations relative to the car, the lean's pivot and the caliper places. Each frame OnUpdate
 * picks the view from the camera's step, then StepBodyPitch poses both bodies and the listed loose
 * parts from those records. Parts inside a body or inside another listed part are kept off the
 * list, since they already move with it. Caliper seating runs separately, on the physics step.
 */
#include "game/car/car_body_controller.h"

#include <algorithm>
#include <string_view>

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "game/car/car_camera.h"
#include "game/car/car_customization.h"
#include "game/car/car_hooks.h"
#include "game/car/car_record.h"
#include "game/record/database.h"
#include "vehicle/car_controller.h"

namespace dravelin {

namespace {

// Written in lower case because the names are lowered before the search, which itself is
// case-sensitive.
constexpr std::string_view kPlateWords[] = {"plate", "plaka", "license", "numberplate", "number_plate"};
constexpr std::string_view kSpoilerWord = "spoiler";
// Cars whose cockpit is drawn through their outside body: it stays in place with nothing of it drawn.
constexpr std::string_view kCoupe = "Coupe";
constexpr std::string_view kOpenBodyWords[] = {"coupe", "nsx"};

bool ContainsAny(std::string_view text, std::span<const std::string_view> words) {
    return std::ranges::any_of(words, [text](std::string_view word) { return text.find(word) != text.npos; });
}

// The union of what the renderers draw, in world space; empty when they draw nothing.
std::optional<Bounds> DrawnBounds(const std::vector<Ref<MeshRenderer>>& renderers, bool enabledOnly) {
    std::optional<Bounds> all;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (!renderer || !renderer->mesh || (enabledOnly && !renderer->Enabled())) continue;
        const Bounds bounds = renderer->Object().BoundsToWorld(renderer->mesh->LocalBounds());
        if (all) {
            all->Include(bounds);
        } else {
            all = bounds;
        }
    }
    return all;
}

// The middle of what is drawn of a wheel, or the wheel's own place when nothing is.
Vec3 VisualCentre(const SceneObject& wheel) {
    // Only enabled renderers count, so a rim that is attached but not drawn does not shift the
    // centre.
    const std::optional<Bounds> drawn = DrawnBounds(wheel.GetAllInChildren<MeshRenderer>(), true);
    return drawn ? drawn->Center() : wheel.Position();
}

// A part counts as a plate by its own name or by the name of its material, which catches plates
// whose object is named otherwise.
bool MarksPlate(const SceneObject& object) {
    if (ContainsAny(ToLower(object.Name()), kPlateWords)) return true;
    const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
    return renderer && renderer->SharedMaterial() &&
           ContainsAny(ToLower(renderer->SharedMaterial()->Name()), kPlateWords);
}

}  // namespace

void CarBodyController::OnCreate() {
    if (m_CarBodyExterior) {
        exteriorRenderers_ = m_CarBodyExterior->GetAllInChildren<MeshRenderer>(Search::WithInactive);
        // Kept index for index with exteriorRenderers_, and taken before any view change, so
        // ExteriorON can restore what the model came with.
        for (const Ref<MeshRenderer>& renderer : exteriorRenderers_)
            exteriorRendererDefaultStates_.push_back(renderer->Enabled());
        exteriorRelative_ = Object().Rotation().Inverse() * m_CarBodyExterior->Rotation();
        // Disabled renderers are included here, so the pivot does not depend on what happens to be
        // shown at creation. Without any mesh the body's own position serves.
        const std::optional<Bounds> body = DrawnBounds(exteriorRenderers_, false);
        bodyPitchPivotLocalPosition_ = Object().PointToLocal(body ? body->Center() : m_CarBodyExterior->Position());
    }
    if (m_CarBodyInterior) interiorRelative_ = Object().Rotation().Inverse() * m_CarBodyInterior->Rotation();
    CacheBodyPitchTargets();
    const std::array<Ref<SceneObject>, 4> calipers = Calipers();
    // These are world positions. SeatCalipers later replaces only their height, so x and z stay as
    // they were at creation.
    for (size_t i = 0; i < calipers.size(); ++i)
        if (calipers[i]) caliperSeats_[i] = calipers[i]->Position();
    if (const std::optional<CarProperty> car = car_record::OfCurrentCar()) cJ = car->currentCarJant;
}

void CarBodyController::OnStart() {
    SwheelOff();
    // A controller already handed over through SetCameraController is kept.
    if (!vehicle_) vehicle_ = Object().Get<CarController>();
    Camera();
    // Collected a second time, so that parts attached since OnCreate are found as well.
    CacheBodyPitchTargets();
    if (!camera_) return;
    if (cabrio) {
        const bool shown = Scenes::Active().BuildIndex() == kConvertibleSceneIndex;
        for (const Ref<SceneObject>& part : {cabExt, cabInt})
            if (part) part->SetActive(shown);
    }
}

void CarBodyController::Camera() {
    camera_ = FindFirst<ZD_CarCamera>();
}

void CarBodyController::OnUpdate() {
    // Without a camera there is neither a view to choose nor a lean; both are left as they are.
    if (!camera_) return;
    if (camera_->cameraSwitchCount == kInteriorCameraCount) {
        InteriorON();
    } else {
        ExteriorON();
    }
    StepBodyPitch(Time::Delta());
}

bool CarBodyController::KeepsExteriorObjectInCockpit() const {
    // A car without a catalogue name of its own is taken to be the player's current one. That name
    // must match exactly, while the object's name need only contain one of the words in any letter
    // case.
    const std::string name = cName.empty() ? Database::Instance().CurrentCar() : cName;
    return name == kCoupe || ContainsAny(ToLower(Object().Name()), kOpenBodyWords);
}

void CarBodyController::InteriorON() {
    // A networked car driven by someone else keeps its outside body even while this player's
    // camera is in the cockpit step. With viewIsMine unset, the car counts as this player's own.
    if (isOnlineCar && viewIsMine && !viewIsMine(Object())) {
        ExteriorON();
        return;
    }
    if (m_CarBodyExterior) {
        if (KeepsExteriorObjectInCockpit()) {
            // The renderers are switched off one by one so that the object, and whatever hangs
            // under it, stays active.
            for (const Ref<MeshRenderer>& renderer : exteriorRenderers_)
                if (renderer) renderer->SetEnabled(false);
        } else if (m_CarBodyExterior->IsActiveSelf()) {
            m_CarBodyExterior->SetActive(false);
        }
    }
    if (m_CarBodyInterior && !m_CarBodyInterior->IsActiveSelf()) m_CarBodyInterior->SetActive(true);
    ShowLowSteeringWheel(false);
    if (m_SwheelHIGH && !m_SwheelHIGH->IsActiveSelf()) m_SwheelHIGH->SetActive(true);
}

void CarBodyController::ExteriorON() {
    if (m_CarBodyExterior) {
        if (!m_CarBodyExterior->IsActiveSelf()) m_CarBodyExterior->SetActive(true);
        // Each renderer returns to its recorded state instead of simply being enabled, so one that
        // was off at creation stays off.
        for (size_t i = 0; i < exteriorRenderers_.size(); ++i)
            if (exteriorRenderers_[i] && exteriorRenderers_[i]->Enabled() != exteriorRendererDefaultStates_[i])
                exteriorRenderers_[i]->SetEnabled(exteriorRendererDefaultStates_[i]);
    }
    if (m_CarBodyInterior && m_CarBodyInterior->IsActiveSelf()) m_CarBodyInterior->SetActive(false);
    ShowLowSteeringWheel(true);
    if (m_SwheelHIGH && m_SwheelHIGH->IsActiveSelf()) m_SwheelHIGH->SetActive(false);
}

void CarBodyController::ShowLowSteeringWheel(bool on) {
    if (!m_SwheelLOW) return;
    if (const Ref<MeshRenderer> renderer = m_SwheelLOW->Get<MeshRenderer>(); renderer && renderer->Enabled() != on)
        renderer->SetEnabled(on);
}

void CarBodyController::StepBodyPitch(float seconds) {
    if (!vehicle_ || seconds <= 0) return;
    const SceneObject& car = Object();
    // Only the speed along the car's own forward axis counts: sideways sliding adds nothing, and
    // reversing is negative.
    const float forwardSpeed = car.DirectionToLocal(vehicle_->Body().Velocity()).z;
    pitch_.Step(visuals, forwardSpeed, vehicle_->BrakeInput(), vehicle_->ThrottleInput(), seconds);

    const Quat lean = Quat::AngleAxis(pitch_.bodyPitchAngle, kRight);
    const Quat shown = GetBodyVisualVehicleRotation(visuals, car.Rotation());
    // Read from right to left: the body's resting rotation, then the lean about the car's right
    // axis, then the car's limited rotation. Rebuilding from the resting rotation each frame keeps
    // the lean from adding up.
    if (m_CarBodyExterior) m_CarBodyExterior->SetRotation(shown * lean * exteriorRelative_);
    if (m_CarBodyInterior) m_CarBodyInterior->SetRotation(shown * lean * interiorRelative_);

    // Customisation may add parts when it loads, so the list is collected again then. That happens
    // once, as the new collection clears the flag.
    if (targetsBeforeLoad_) {
        const Ref<CarCustomization> customisation = car.Get<CarCustomization>();
        if (customisation && customisation->isLoad) CacheBodyPitchTargets();
    }
    for (const BodyPitchTarget& target : bodyPitchTargets_) {
        if (!target.transform) continue;
        // A loose part has to swing around the same pivot as the body, not just turn on the spot.
        // At a lean of 0.95 degrees, a part 2 units behind the pivot rises by about 0.033, because
        // positive pitch is nose down.
        const Vec3 pivot = bodyPitchPivotLocalPosition_;
        target.transform->SetPose(car.PointToWorld(pivot + lean * (target.defaultVehicleLocalPosition - pivot)),
                                  shown * lean * target.defaultVehicleLocalRotation);
    }
}

void CarBodyController::CacheBodyPitchTargets() {
    bodyPitchTargets_.clear();
    SceneObject& car = Object();
    const Ref<CarCustomization> customisation = car.Get<CarCustomization>();
    targetsBeforeLoad_ = customisation && !customisation->isLoad;
    // The holder goes in before the search, so spoilers found inside it are refused as already
    // covered.
    if (CarHooks::spoilerHolder) AddBodyPitchTarget(CarHooks::spoilerHolder(car));
    for (const Ref<SceneObject>& part : car.Tree(Search::WithInactive)) {
        if (!part || part.Get() == &car) continue;
        // The plate test comes first, so a part that matches both words is handled as a plate.
        if (MarksPlate(*part)) {
            AddPlateBodyTarget(*part);
        } else if (ToLower(part->Name()).find(kSpoilerWord) != std::string::npos) {
            AddBodyPitchTarget(part);
        }
    }
}

// With an outside body, a plate is hung under it and leans as its child, needing no entry in the
// list. Without one it becomes a target of its own.
void CarBodyController::AddPlateBodyTarget(SceneObject& plate) {
    if (&plate == &Object() || &plate == m_CarBodyExterior.Get()) return;
    if (!m_CarBodyExterior) {
        AddBodyPitchTarget(&plate);
    } else if (!plate.IsInside(*m_CarBodyExterior)) {
        plate.SetParent(m_CarBodyExterior.Get(), true);
    }
}

void CarBodyController::AddBodyPitchTarget(const Ref<SceneObject>& target) {
    if (!target || target.Get() == &Object()) return;
    // A part inside either body already turns with it; listing it too would apply the lean twice.
    // The same holds for a part inside a listed target.
    for (const Ref<SceneObject>& body : {m_CarBodyExterior, m_CarBodyInterior})
        if (body && (target == body || target->IsInside(*body))) return;
    for (const BodyPitchTarget& listed : bodyPitchTargets_)
        if (listed.transform && (listed.transform == target || target->IsInside(*listed.transform))) return;
    // The opposite case: the new target contains parts listed earlier, which give way to it. The
    // list thus keeps the outermost parts, whatever order they are found in.
    std::erase_if(bodyPitchTargets_, [&target](const BodyPitchTarget& listed) {
        return listed.transform && listed.transform->IsInside(*target);
    });
    const SceneObject& car = Object();
    bodyPitchTargets_.push_back(
        {target, car.PointToLocal(target->Position()), car.Rotation().Inverse() * target->Rotation()});
}

// Other rim indices are merely remembered in cJ; only kNone reaches the stored record and is
// saved.
void CarBodyController::CalOn(int wI) {
    cJ = wI;
    if (wI != CarProperty::kNone) return;
    car_record::ChangeCurrentCar([](CarProperty& car) { car.currentCarJant = CarProperty::kNone; });
    Database::Instance().Save(true);
}

void CarBodyController::OnPhysicsStep() {
    // Repeated on every physics step in the menu, so the calipers follow when other rims are
    // fitted.
    if (car_record::InMainMenuScene()) SeatCalipers();
}

void CarBodyController::SeatCalipers() {
    const Ref<CarController> car = Object().Get<CarController>();
    if (!car) return;
    // In the same order as Calipers(), because one index pairs each wheel with its caliper and its
    // seat.
    const std::array<Ref<SceneObject>, 4> wheels = {car->FrontLeftWheelTransform(), car->FrontRightWheelTransform(),
                                                    car->RearLeftWheelTransform(), car->RearRightWheelTransform()};
    const std::array<Ref<SceneObject>, 4> calipers = Calipers();
    for (size_t i = 0; i < calipers.size(); ++i) {
        if (!calipers[i]) continue;
        // With a wheel centre at height 0.34, a seat of (0.8, 0.30, 1.4) becomes (0.8, 0.34, 1.4).
        // If the wheel is absent, the last height stands.
        if (wheels[i]) caliperSeats_[i].y = VisualCentre(*wheels[i]).y;
        calipers[i]->SetPosition(caliperSeats_[i]);
    }
}

}  // namespace dravelin
