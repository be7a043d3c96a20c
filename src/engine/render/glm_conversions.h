#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace dravelin {

class SceneObject;

// Colours as the programs take them: squared, near enough to linear light.
glm::vec3 Linear(Color c);
glm::vec3 ToGlm(Vec3 v);
std::uint8_t ToByte(float value);
glm::mat4 ModelOf(const SceneObject& object);

}  // namespace dravelin
