#pragma once

#include "engine/core/bounds.h"
#include "engine/scene/transform.h"

namespace dravelin {

struct ZD_BoundsExtension {
    // The point of `b` closest to the transform's position lies inside `a`.
    static bool ContainBounds(const Transform& t, const Bounds& a, const Bounds& b) {
        return a.Contains(b.ClosestPoint(t.Position()));
    }
};

}  // namespace dravelin
