/*
 * Shows the watched car's engine speed or road speed on the dashboard and flashes its headlights.
 * The gauges look their car up again in each late update, so they follow a change of the player's
 * car without an event, and they leave the display as it stands when there is no car. The
 * headlight button acts on the player's car only.
 */
#include "vehicle/gauges.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "vehicle/car_controller.h"
#include "vehicle/vehicle_manager.h"
#include "vehicle/vehicle_settings.h"

namespace dravelin {
namespace {

Ref<CarController> Watched(const Ref<CarController>& car) {
    return car ? car : VehicleManager::ActivePlayerVehicle();
}

}  // namespace

float NeedleGauge::Value() const {
    const Ref<CarController> watched = Watched(car);
    if (!watched) return 0;
    return reading == Reading::EngineSpeed ? watched->EngineRPM() : VehicleSettings::ShownSpeed(watched->Speed());
}

void NeedleGauge::OnLateUpdate() {
    if (!Watched(car) || sensitivity == 0) return;
    const Vec3 euler = Object().LocalRotation().EulerAngles();
    // With a sensitivity of 50, a reading of 7000 gives a z angle of -140 degrees.
    Object().SetLocalRotation(Quat::Euler(euler.x, euler.y, -Value() / sensitivity));
}

void SpeedText::OnLateUpdate() {
    const Ref<CarController> watched = Watched(car);
    if (!watched || !text) return;
    text->text = fmt::format("{:.0f}", VehicleSettings::ShownSpeed(watched->Speed()));
}

void HeadlightButton::OnPointerDown(PointerEventData&) {
    if (const Ref<CarController> car = VehicleManager::ActivePlayerVehicle()) {
        car->SetLowBeam(true);
        car->SetHighBeam(true);
    }
}

void HeadlightButton::OnPointerUp(PointerEventData&) {
    if (const Ref<CarController> car = VehicleManager::ActivePlayerVehicle()) car->SetHighBeam(false);
}

// Sliding off the button ends the flash as well.
void HeadlightButton::OnPointerExit(PointerEventData& event) {
    OnPointerUp(event);
}

}  // namespace dravelin
