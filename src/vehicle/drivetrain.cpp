#include "vehicle/drivetrain.h"

#include <cmath>

#include "engine/core/maths.h"

namespace dravelin {
namespace {

constexpr float kIdleShare = 0.7f;
constexpr float kLimitShare = 0.82f;
constexpr float kRadsPerRpm = 2 * kPi / 60;
// The top gear reaches the limit this far above the top speed, so the limiter, not the engine, caps the car.
constexpr float kTopGearHeadroom = 1.04f;
constexpr float kFirstGearSpread = 3.6f;  // First gear's ratio over the top one's.

}  // namespace

float EngineCurve::TorqueShare(float rpm) {
    if (rpm <= kPeakRpm) return Lerp(kIdleShare, 1, InverseLerp(kIdleRpm, kPeakRpm, rpm));
    return Lerp(1, kLimitShare, InverseLerp(kPeakRpm, kLimitRpm, rpm));
}

void AutomaticGearbox::Configure(float topSpeedMetresPerSecond, float wheelRadiusMetres) {
    const float wheelAtTop = topSpeedMetresPerSecond * kTopGearHeadroom / wheelRadiusMetres;
    const float top = EngineCurve::kLimitRpm * kRadsPerRpm / wheelAtTop;
    const float step = std::pow(kFirstGearSpread, 1.0f / (kGears - 1));
    float ratio = top;
    for (int i = kGears - 1; i >= 0; --i) {
        ratios_[static_cast<std::size_t>(i)] = ratio;
        ratio *= step;
    }
}

float AutomaticGearbox::Ratio(int direction) const {
    if (direction < 0) return -ratios_[0] * kReverseRatioShare;
    return ratios_[static_cast<std::size_t>(gear_)];
}

float AutomaticGearbox::WheelRpm(float wheelRadsPerSecond, int direction) const {
    return std::abs(wheelRadsPerSecond * Ratio(direction)) / kRadsPerRpm;
}

void AutomaticGearbox::Step(float wheelRadsPerSecond, int direction, float throttle, float seconds) {
    if (shiftLeft_ > 0) {
        shiftLeft_ = std::max(0.0f, shiftLeft_ - seconds);
        return;
    }
    if (direction < 0) {
        gear_ = 0;
        return;
    }
    const float rpm = WheelRpm(wheelRadsPerSecond, direction);
    if (rpm > kUpshiftRpm && throttle > 0 && gear_ < kGears - 1) {
        ++gear_;
        shiftLeft_ = kShiftSeconds;
    } else if (rpm < kDownshiftRpm && gear_ > 0) {
        // Down at once and without a pause, so that a car that slowed pulls again.
        const float lower =
            rpm * ratios_[static_cast<std::size_t>(gear_ - 1)] / ratios_[static_cast<std::size_t>(gear_)];
        if (lower < kUpshiftRpm) --gear_;
    }
}

}  // namespace dravelin
