#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "vehicle/player_input.h"

namespace dravelin {

class SceneObject;
class Slider;

// A pedal or button of the on-screen controls: holds its input while a pointer is down on it.
class HeldButton : public Component, public PointerDownHandler, public PointerUpHandler, public PointerExitHandler {
public:
    bool MobileInputs::*input = nullptr;

    bool Held() const { return held_; }
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

private:
    void OnDisable() override { Hold(false); }
    void Hold(bool held);

    bool held_ = false;
};

// A steering wheel turned by dragging round its centre; it springs back when let go.
class SteeringWheelControl : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    float maxDegrees = 270;
    float returnDegreesPerSecond = 720;

    float Degrees() const { return degrees_; }
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    bool DragNeedsThreshold() const override { return false; }
    void OnDrag(PointerEventData& event) override;

private:
    void OnUpdate() override;
    void OnDisable() override;
    float PointerAngle(Vec2 pixel) const;

    float degrees_ = 0;
    float grabbedAt_ = 0;
    float grabbedDegrees_ = 0;
    bool held_ = false;
};

// A stick pushed sideways by dragging from its centre, back to the middle when let go.
class JoystickControl : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    // Reference units from the centre to full steering.
    float radius = 100;
    Ref<SceneObject> knob;

    void OnPointerDown(PointerEventData& event) override { Follow(event.position); }
    void OnPointerUp(PointerEventData& event) override;
    bool DragNeedsThreshold() const override { return false; }
    void OnDrag(PointerEventData& event) override { Follow(event.position); }

private:
    void OnDisable() override;
    void Follow(Vec2 pixel);
    void MoveKnob(float push);
};

// The on-screen driving controls: shown while the game lets the player drive, laid out for the chosen mobile
// controller. The game decides when driving runs through `Running`; unset, it always does.
class MobileControls : public Component {
public:
    static inline std::function<bool()> Running;

    Ref<SceneObject> panel;  // Shown and hidden as a whole.
    Ref<SceneObject> gas, brake, left, right, handbrake, nitrous;
    Ref<SceneObject> steeringWheel, wheelNitrous, joystick;
    // What is left in the bottle, 0 to 100, on each nitrous button.
    std::vector<Ref<Slider>> nitrousLevels;

    // Shows or hides the panel, by whether mobile controls are on and driving runs.
    void Check();
    // Shows the controls of the chosen controller and hides the others'.
    void ShowChosenControls();

private:
    void OnStart() override;
    void OnUpdate() override;
    void Show(const Ref<SceneObject>& control, bool shown, bool returnsBrake);

    Vec3 brakeHome_;  // Anchored position of a widget, else the world position.
};

}  // namespace dravelin
