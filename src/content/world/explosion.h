#pragma once

#include <string_view>

namespace dravelin {

// The template that the race makes where a car blows up: a fireball, sparks, smoke, a flash of light and the bang.
inline constexpr std::string_view kExplosionTemplate = "Explosion";

void RegisterExplosion();

}  // namespace dravelin
