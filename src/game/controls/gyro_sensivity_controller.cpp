/*
 * Ties a slider and a number label to the tilt sensitivity held in VehicleSettings. Creation
 * copies the current value into both, SetSensivityValue writes a new one back and refreshes the
 * label, and Check sets the slider's visibility from the steering type.
 */
#include "game/controls/gyro_sensivity_controller.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "vehicle/vehicle_settings.h"

namespace dravelin {

void GyroSensivityController::OnCreate() {
    const float value = VehicleSettings::TiltSensitivity();
    // Set without notifying, so that filling in the slider is not taken for a change made by the
    // player.
    if (sensivitySlider) sensivitySlider->SetValueWithoutNotify(value);
    ShowValue(value);
}

void GyroSensivityController::OnEnable() {
    Check();
}

void GyroSensivityController::Check() {
    if (sensivitySlider) sensivitySlider->Object().SetActive(VehicleSettings::Controller() == MobileController::Gyro);
}

void GyroSensivityController::SetSensivityValue(float value) {
    VehicleSettings::SetTiltSensitivity(value);
    ShowValue(value);
}

void GyroSensivityController::ShowValue(float value) {
    if (valueText) valueText->text = fmt::format("{:.2f}", value);
}

}  // namespace dravelin
