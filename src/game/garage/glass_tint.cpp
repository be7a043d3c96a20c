/*
 * Turns a picked colour into a dark, see-through window tint and writes it into a car's glass
 * materials. The colour clamp and the painting are separate steps: the painting functions write
 * the tint exactly as they get it, so a caller passes a raw pick through the clamp first. Glass is
 * recognised by name alone, from the scene object, the material or the shader. No state is kept
 * between calls.
 */
#include "game/garage/glass_tint.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace dravelin::glass_tint {

namespace {

constexpr float kBlackChannel = 0.01f;
constexpr int kTransparentQueue = 3000;
constexpr float kGlassSmoothness = 0.96f;
constexpr Color kGlassSpecular{0.72f, 0.74f, 0.74f, 1};

void SetIfPresent(Material& material, std::string_view name, float value) {
    if (material.HasProperty(name)) material.SetFloat(name, value);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

// Scales the three channels together, so the hue survives, and then clamps each one. A pick of (1,
// 0.5, 0) with alpha 0.6 has a scale of 0.42 and gives (0.42, 0.21, 0.012) with alpha 0.6.
Color ToGlassTint(Color picked) {
    const float brightest = std::max({picked.r, picked.g, picked.b});
    // A near-black pick takes the whole default colour, so the opacity that came with it is
    // dropped too.
    if (brightest <= kBlackChannel) return kDefaultGlassColor;
    const float alpha =
        picked.a <= kBlackChannel ? kMinGlassOpacity : std::clamp(picked.a, kMinGlassOpacity, kMaxGlassOpacity);
    const float scale = brightest > kMaxChannel ? kMaxChannel / brightest : 1;
    const auto channel = [scale](float value) { return std::clamp(value * scale, kMinChannel, kMaxChannel); };
    return {channel(picked.r), channel(picked.g), channel(picked.b), alpha};
}

bool ContainsGlassToken(std::string_view text) {
    if (text.empty()) return false;
    const std::string lower = Lower(text);
    for (std::string_view token : {"glass", "window", "windshield", "windscreen", "wind_screen", "wind shield"})
        if (lower.find(token) != std::string::npos) return true;
    // This has to come before the "cam" tokens, or "body_camaro" would match "_cam" and have its
    // bodywork tinted. "camaro_glass" still counts as glass, because the loop above has already
    // returned.
    if (lower.find("camaro") != std::string::npos) return false;
    if (lower == "cam") return true;
    for (std::string_view token : {"_cam", "cam_", " cam", "cam "})
        if (lower.find(token) != std::string::npos) return true;
    return false;
}

bool LooksLikeGlass(const MeshRenderer& renderer, const Material& material) {
    return ContainsGlassToken(renderer.Object().Name()) || ContainsGlassToken(material.Name()) ||
           ContainsGlassToken(material.Shader());
}

// Shaders name their settings differently, so each property is written only where the material has
// it, while the blend mode, depth flag and queue are set on the material itself.
void ApplyGlassTint(Material& material, Color tint) {
    SetIfPresent(material, "_Mode", 3);
    SetIfPresent(material, "_Surface", 1);
    SetIfPresent(material, "_Blend", 0);
    SetIfPresent(material, "_AlphaClip", 0);
    SetIfPresent(material, "_SrcBlend", 5);
    SetIfPresent(material, "_DstBlend", 10);
    SetIfPresent(material, "_ZWrite", 0);
    material.DisableKeyword("_ALPHATEST_ON");
    material.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    material.EnableKeyword("_ALPHABLEND_ON");
    material.SetBlend(BlendMode::Transparent);
    material.depthWrite = false;
    material.SetRenderQueue(kTransparentQueue);

    material.SetMainColor(tint);
    for (std::string_view name : {"_BaseColor", "_MainColor", "_Tint", "_TintColor", "_GlassColor"})
        if (material.HasProperty(name)) material.SetColor(name, tint);

    SetIfPresent(material, "_Metallic", 0);
    for (std::string_view name : {"_Smoothness", "_Glossiness", "_GlossMapScale"})
        SetIfPresent(material, name, kGlassSmoothness);
    SetIfPresent(material, "_EnvironmentReflections", 1);
    SetIfPresent(material, "_SpecularHighlights", 1);
    if (material.HasProperty("_SpecColor")) material.SetColor("_SpecColor", kGlassSpecular);
}

void PaintRenderer(MeshRenderer& renderer, Color tint, bool onlyGlass) {
    for (size_t i = 0; i < renderer.materials.size(); ++i) {
        if (!renderer.materials[i]) continue;
        // The test comes before OwnMaterial, so slots that are not glass are left as they were.
        if (onlyGlass && !LooksLikeGlass(renderer, *renderer.materials[i])) continue;
        ApplyGlassTint(renderer.OwnMaterial(static_cast<int>(i)), tint);
    }
}

}  // namespace dravelin::glass_tint
