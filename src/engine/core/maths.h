#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dravelin {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kDegreesPerRadian = 180 / kPi;
inline constexpr float kKmhPerMps = 3.6f;

constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

// Every Lerp of the engine clamps its fraction, so "ease by rate x frame time" cannot overshoot on a long frame.
constexpr float Lerp(float from, float to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

// Where `value` lies between the two ends, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

// +1 for zero.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

// Wraps into [0, length).
inline float Wrap(float value, float length) {
    return value - std::floor(value / length) * length;
}

// The shortest turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float fromDegrees, float toDegrees) {
    const float turn = Wrap(toDegrees - fromDegrees, 360);
    return turn > 180 ? turn - 360 : turn;
}

// Stops at the ends of the range instead of wrapping; drops the fraction; NaN gives 0.
constexpr int SaturateToInt(double value) {
    return value != value ? 0 : static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
}

// Ties go to the even neighbour.
inline int RoundToInt(double value) {
    return SaturateToInt(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return SaturateToInt(std::floor(value));
}

}  // namespace dravelin
