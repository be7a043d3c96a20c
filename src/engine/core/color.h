#pragma once

#include <cstdint>

#include "engine/core/maths.h"

namespace dravelin {

// As it looks on screen (sRGB), each component 0..1; emission may go above.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }

    // Tolerant, so a colour still equals itself after a trip through text.
    constexpr bool operator==(const Color& other) const {
        const Color d = *this - other;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
    }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

}  // namespace dravelin
