#pragma once

#include <glm/glm.hpp>

#include "engine/core/bounds.h"

namespace dravelin {

// Six planes that face inwards; a box is outside when it lies wholly behind one.
struct Frustum {
    glm::vec4 planes[6];

    explicit Frustum(const glm::mat4& m);
    bool Touches(const glm::vec3& center, const glm::vec3& extents) const;
};

struct WorldBox {
    glm::vec3 center;
    glm::vec3 extents;
};

WorldBox BoxOf(const Bounds& local, const glm::mat4& model);

}  // namespace dravelin
