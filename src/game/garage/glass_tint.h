#pragma once

#include <string_view>

#include "engine/core/color.h"

namespace dravelin {

class Material;
class MeshRenderer;

// Window tints stay dark and see-through whatever colour is picked.
namespace glass_tint {

inline constexpr Color kDefaultGlassColor{0.018f, 0.022f, 0.026f, 0.52f};
inline constexpr float kMinGlassOpacity = 0.52f;
inline constexpr float kMaxGlassOpacity = 0.78f;
inline constexpr float kMaxChannel = 0.42f;
inline constexpr float kMinChannel = 0.012f;

// Applying it twice changes nothing more.
Color ToGlassTint(Color picked);
bool ContainsGlassToken(std::string_view text);
bool LooksLikeGlass(const MeshRenderer& renderer, const Material& material);
// Makes the material see-through and tinted.
void ApplyGlassTint(Material& material, Color tint);
// Tints each material of the renderer, or only those that look like glass.
void PaintRenderer(MeshRenderer& renderer, Color tint, bool onlyGlass);

}  // namespace glass_tint

}  // namespace dravelin
