/*
 * Turns the switches, pedals and direction of the car found through the lamp's parents into one
 * brightness each frame. OnUpdate advances the blink clock first, because Wanted reads it, then
 * updates the stored intensity. With no car found, the lamp keeps its last intensity.
 */
#include "vehicle/car_light.h"

#include <cmath>

#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "vehicle/car_controller.h"

namespace dravelin {
namespace {

constexpr float kBrakeShown = 0.1f;
constexpr float kFadePerSecond = 12;

}  // namespace

float CarLight::Wanted(const CarController& car) const {
    // Lit for the first half of each second: 0.3 s gives on, 1.7 s gives off.
    const bool blinkOn = std::fmod(blinkSeconds_ * kBlinksPerSecond, 1.0f) < 0.5f;
    const IndicatorState indicators = car.Indicators();
    switch (type) {
        case Type::Headlight:
            return car.HighBeamHeadLightsOn() ? 1 : (car.LowBeamHeadLightsOn() ? kLowBeam : 0);
        case Type::Brakelight: {
            // In reverse the throttle counts as the brake.
            const float braking = car.Direction() > 0 ? car.BrakeInput() : car.ThrottleInput();
            if (braking > kBrakeShown) return 1;
            return car.LowBeamHeadLightsOn() ? kTailLight : 0;
        }
        case Type::Reverselight:
            return car.Direction() < 0 ? 1 : 0;
        case Type::IndicatorLeft:
            return blinkOn && (indicators == IndicatorState::Left || indicators == IndicatorState::All) ? 1 : 0;
        case Type::IndicatorRight:
            return blinkOn && (indicators == IndicatorState::Right || indicators == IndicatorState::All) ? 1 : 0;
    }
    return 0;
}

void CarLight::OnUpdate() {
    const Ref<CarController> car = Object().GetInParent<CarController>();
    if (!car) return;
    // Off rewinds the clock, so the next signal starts lit.
    blinkSeconds_ = car->Indicators() == IndicatorState::Off ? 0 : blinkSeconds_ + Time::Delta();
    const float wanted = Wanted(*car);
    // Indicators snap; the other lamps glow up and fade like bulbs.
    const bool indicator = type == Type::IndicatorLeft || type == Type::IndicatorRight;
    // A fade from dark to low beam, 0.6 at 12 per second, takes 0.05 s.
    intensity_ = indicator ? wanted : MoveTowards(intensity_, wanted, kFadePerSecond * Time::Delta());
}

}  // namespace dravelin
