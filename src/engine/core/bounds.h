/*
 * An axis-aligned box kept as two corners, with centre and size worked out on demand; min should
 * not exceed max on any axis.
 */
#pragma once

#include "engine/core/vector.h"

namespace dravelin {

// An axis-aligned box.
struct Bounds {
    Vec3 min, max;

    static constexpr Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec3 Center() const { return (min + max) / 2; }
    constexpr Vec3 Size() const { return max - min; }
    constexpr Vec3 Extents() const { return Size() / 2; }
    // Clamps each axis by itself: in a box from 0 to 2, (3, 1, -1) gives (2, 1, 0).
    constexpr Vec3 ClosestPoint(Vec3 point) const { return Max(min, Min(max, point)); }
    // Points on a face count as inside, since clamping leaves them unchanged.
    constexpr bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }

    constexpr void Include(Vec3 point) { Include(Bounds{point, point}); }
    constexpr void Include(const Bounds& other) {
        min = Min(min, other.min);
        max = Max(max, other.max);
    }
};

}  // namespace dravelin
