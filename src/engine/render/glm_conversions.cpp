/*
 * Converts the engine's colours, vectors and object poses into the forms that glm and the vertex
 * data take.
 */
#include "engine/render/glm_conversions.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/maths.h"
#include "engine/scene/scene_object.h"

namespace dravelin {

glm::vec3 Linear(Color c) {
    return {c.r * c.r, c.g * c.g, c.b * c.b};
}

glm::vec3 ToGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}

std::uint8_t ToByte(float value) {
    // Adding a half rounds to the nearest: 0.5 becomes 128. The clamp keeps the result within a
    // byte.
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

glm::mat4 ModelOf(const SceneObject& object) {
    const Vec3 p = object.Position();
    const Quat q = object.Rotation();
    const Vec3 s = object.Scale();
    // Points are scaled first, then rotated, then moved.
    return glm::scale(glm::translate(glm::mat4(1), ToGlm(p)) * glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z)), ToGlm(s));
}

}  // namespace dravelin
