#pragma once

#include <array>

namespace dravelin {

// Which axle the engine drives.
enum class DriveWheels { Front, Rear, All };

// Torque of the engine over its revolutions, as a share of the peak: it rises from idle to the peak and falls a
// little towards the rev limit.
class EngineCurve {
public:
    static constexpr float kIdleRpm = 900;
    static constexpr float kPeakRpm = 4800;
    static constexpr float kLimitRpm = 7000;

    static float TorqueShare(float rpm);
};

// An automatic gearbox of fixed steps, geared so that the top step reaches the rev limit a little above the car's
// top speed.
class AutomaticGearbox {
public:
    static constexpr int kGears = 6;
    static constexpr float kShiftSeconds = 0.18f;
    static constexpr float kUpshiftRpm = 0.93f * EngineCurve::kLimitRpm;
    static constexpr float kDownshiftRpm = 0.5f * EngineCurve::kLimitRpm;
    static constexpr float kReverseRatioShare = 0.75f;  // Of the first gear's.

    // Gears for that top speed, with wheels of that radius.
    void Configure(float topSpeedMetresPerSecond, float wheelRadiusMetres);

    // Gearbox and final drive together, for the current gear; reverse when the car backs.
    float Ratio(int direction) const;
    float TopRatio() const { return ratios_.back(); }
    int Gear() const { return gear_; }
    bool ChangingGear() const { return shiftLeft_ > 0; }
    // The engine's revolutions that the wheels give in that gear.
    float WheelRpm(float wheelRadsPerSecond, int direction) const;

    // Picks the gear for the revolutions the wheels give; a change takes a moment without drive.
    void Step(float wheelRadsPerSecond, int direction, float throttle, float seconds);

private:
    std::array<float, kGears> ratios_{};
    int gear_ = 0;
    float shiftLeft_ = 0;
};

}  // namespace dravelin
