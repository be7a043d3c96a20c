#pragma once

#include "engine/core/vector.h"

namespace dravelin {

// An axis-aligned rectangle: its lower left corner and its size, y up.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // The lower and left edges count as inside, the upper and right ones do not.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    // Empty when they do not meet.
    constexpr Rect Intersect(const Rect& other) const {
        const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
        const Vec2 high{std::min(x + width, other.x + other.width), std::min(y + height, other.y + other.height)};
        return FromCorners(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
    }
};

// Covers everything; the clip of a widget outside every scroll view.
inline constexpr Rect kUnclipped{-1e9f, -1e9f, 2e9f, 2e9f};

}  // namespace dravelin
