/*
 * Takes culling planes from a view-projection matrix and tests world boxes against them, with
 * BoxOf turning local bounds into such boxes.
 */
#include "engine/render/frustum.h"

namespace dravelin {

Frustum::Frustum(const glm::mat4& m) {
    // glm stores columns, so a row is picked across them. A point is inside when -w <= x <= w,
    // which gives row 3 plus and minus row 0.
    const auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = row(3) + row(axis);
        planes[axis * 2 + 1] = row(3) - row(axis);
    }
}

bool Frustum::Touches(const glm::vec3& center, const glm::vec3& extents) const {
    for (const glm::vec4& plane : planes) {
        const glm::vec3 n(plane);
        // The planes aren't normalised, but both sides of the comparison scale alike.
        const float reach = glm::dot(glm::abs(n), extents);
        if (glm::dot(n, center) + plane.w < -reach) return false;
    }
    return true;
}

WorldBox BoxOf(const Bounds& local, const glm::mat4& model) {
    const Vec3 c = local.Center(), e = local.Extents();
    const glm::vec3 center = glm::vec3(model * glm::vec4(c.x, c.y, c.z, 1));
    const glm::mat3 axes(model);
    // Absolute axes keep the box aligned to the world: half sizes of 1 turned by 45 degrees grow
    // to 1.41.
    const glm::vec3 extents = glm::abs(axes[0]) * e.x + glm::abs(axes[1]) * e.y + glm::abs(axes[2]) * e.z;
    return {center, extents};
}

}  // namespace dravelin
