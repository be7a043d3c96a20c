#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace dravelin {

class CarController;
class Text;

// A needle that turns about its z axis by what it reads, divided by its sensitivity, the other way round from the
// reading; it keeps its x and y angles. It reads its car, or the player's when none is set.
class NeedleGauge : public Component {
public:
    enum class Reading { EngineSpeed, RoadSpeed };

    static constexpr float kDefaultSensitivity = 50;

    Reading reading = Reading::RoadSpeed;
    float sensitivity = kDefaultSensitivity;
    Ref<CarController> car;

    // Revolutions per minute, or the speed in the chosen units.
    float Value() const;

private:
    void OnLateUpdate() override;
};

// The speed as a whole number in the chosen units.
class SpeedText : public Component {
public:
    Ref<CarController> car;
    Ref<Text> text;

private:
    void OnLateUpdate() override;
};

// The dashboard's headlight button: held, it flashes the player's high beam; the low beam stays on afterwards.
class HeadlightButton : public Component,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerExitHandler {
public:
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
};

}  // namespace dravelin
