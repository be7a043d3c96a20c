/*
 * Turns touches on the on-screen pedals, steering wheel and joystick into the shared MobileInputs,
 * and chooses which of these controls are visible. Buttons and joystick write their value when a
 * pointer event arrives, while the steering wheel writes in each update because it also moves
 * after release. Each control clears its input when disabled, so a control hidden under a finger
 * does not leave the car steering or braking. MobileControls switches the panel in Check and the
 * single controls in its update.
 */
#include "vehicle/mobile_controls.h"

#include <cmath>

#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "vehicle/car_controller.h"
#include "vehicle/vehicle_manager.h"
#include "vehicle/vehicle_settings.h"

namespace dravelin {

void HeldButton::OnPointerDown(PointerEventData&) {
    Hold(true);
}

void HeldButton::OnPointerUp(PointerEventData&) {
    Hold(false);
}

void HeldButton::OnPointerExit(PointerEventData&) {
    Hold(false);
}

void HeldButton::Hold(bool held) {
    held_ = held;
    // The member pointer names the one field this button writes; without it the button only tracks
    // its own state.
    if (input) MobileInputs::Current().*input = held;
}

// The angle is measured from straight up: a pointer right of the centre gives 90 degrees, one left
// of it -90.
float SteeringWheelControl::PointerAngle(Vec2 pixel) const {
    const Ref<RectTransform> rect = Object().Get<RectTransform>();
    const Vec2 centre = rect ? rect->ScreenRect().Center() : Vec2{};
    // Clockwise is to the right, with y up on the screen.
    return std::atan2(pixel.x - centre.x, pixel.y - centre.y) * kDegreesPerRadian;
}

void SteeringWheelControl::OnPointerDown(PointerEventData& event) {
    held_ = true;
    grabbedAt_ = PointerAngle(event.position);
    grabbedDegrees_ = degrees_;
}

void SteeringWheelControl::OnPointerUp(PointerEventData&) {
    held_ = false;
}

void SteeringWheelControl::OnDrag(PointerEventData& event) {
    // The angle unwraps from the grab, so the wheel turns past half a turn without jumping.
    const float turned = DeltaAngle(grabbedAt_, PointerAngle(event.position));
    const float wanted = grabbedDegrees_ + turned;
    degrees_ = Clamp(degrees_ + DeltaAngle(degrees_, wanted), -maxDegrees, maxDegrees);
    // Keeping the clamped angle drops what was dragged past the stop, so turning back answers at
    // once: at 270 a further 30 is lost, and 10 back gives 260.
    grabbedDegrees_ = degrees_;
    grabbedAt_ = PointerAngle(event.position);
}

void SteeringWheelControl::OnUpdate() {
    // From the full 270 degrees at 720 per second the wheel is back in 0.375 s.
    if (!held_) degrees_ = MoveTowards(degrees_, 0, returnDegreesPerSecond * Time::Delta());
    // 135 of 270 degrees steers by 0.5. maxDegrees must be above zero.
    MobileInputs::Current().steeringWheel = degrees_ / maxDegrees;
    const Vec3 euler = Object().LocalRotation().EulerAngles();
    Object().SetLocalRotation(Quat::Euler(euler.x, euler.y, -degrees_));
}

void SteeringWheelControl::OnDisable() {
    held_ = false;
    degrees_ = 0;
    MobileInputs::Current().steeringWheel = 0;
}

void JoystickControl::Follow(Vec2 pixel) {
    const Ref<RectTransform> rect = Object().Get<RectTransform>();
    if (!rect) return;
    // Only the sideways offset counts. With a radius of 100, an offset of 40 steers by 0.4 and one
    // of 150 is held at 1.
    const float offset = rect->ScreenToLocal(pixel).x;
    const float push = Clamp(offset / radius, -1, 1);
    MobileInputs::Current().joystick = push;
    MoveKnob(push);
}

void JoystickControl::OnPointerUp(PointerEventData&) {
    MobileInputs::Current().joystick = 0;
    MoveKnob(0);
}

// A widget's place is its anchored position, from the centre of the track where the knob rests.
void JoystickControl::MoveKnob(float push) {
    if (!knob) return;
    if (const Ref<RectTransform> rect = knob->Get<RectTransform>()) {
        rect->SetAnchoredPosition({push * radius, 0});
    } else {
        knob->SetLocalPosition({push * radius, 0, 0});
    }
}

void JoystickControl::OnDisable() {
    MobileInputs::Current().joystick = 0;
}

void MobileControls::OnStart() {
    if (brake) {
        const Ref<RectTransform> rect = brake->Get<RectTransform>();
        // Show must put the brake back in the same kind of coordinates as are read here, so both
        // choose by whether it has a RectTransform.
        brakeHome_ = rect ? Vec3{rect->AnchoredPosition().x, rect->AnchoredPosition().y, 0} : brake->Position();
    }
    VehicleManager::ActiveVehicleChanged.Subscribe(this, [this](CarController&) { Check(); });
    Check();
}

void MobileControls::Check() {
    const bool running = !Running || Running();
    // With neither a player's car nor driving running, the panel keeps the state it has.
    if (!VehicleManager::ActivePlayerVehicle() && !running) return;
    if (panel) panel->SetActive(VehicleSettings::MobileControlsEnabled() && running);
}

void MobileControls::Show(const Ref<SceneObject>& control, bool shown, bool returnsBrake) {
    if (!control) return;
    // This runs in every update, so the brake goes home only on the step from hidden to shown. The
    // active state has to be read before SetActive below changes it.
    if (shown && !control->IsActiveSelf() && returnsBrake && brake) {
        if (const Ref<RectTransform> rect = brake->Get<RectTransform>()) {
            rect->SetAnchoredPosition({brakeHome_.x, brakeHome_.y});
        } else {
            brake->SetPosition(brakeHome_);
        }
    }
    control->SetActive(shown);
}

void MobileControls::OnUpdate() {
    if (!VehicleSettings::MobileControlsEnabled() || (Running && !Running())) return;
    ShowChosenControls();
}

void MobileControls::ShowChosenControls() {
    const MobileController controller = VehicleSettings::Controller();
    const Ref<CarController> car = VehicleManager::ActivePlayerVehicle();
    const bool hasNitrous = car && car->useNOS;
    const bool touch = controller == MobileController::TouchScreen;
    const bool wheel = controller == MobileController::SteeringWheel;
    Show(left, touch, true);
    Show(right, touch, false);
    Show(steeringWheel, wheel, true);
    Show(joystick, controller == MobileController::Joystick, true);
    Show(nitrous, hasNitrous && !wheel, false);
    Show(wheelNitrous, hasNitrous && wheel, false);
    // hasNitrous implies a car, so this return also keeps car->NoS() below from a null reference.
    if (!hasNitrous) return;
    for (const Ref<Slider>& level : nitrousLevels) {
        if (level) level->SetValueWithoutNotify(car->NoS());
    }
}

}  // namespace dravelin
