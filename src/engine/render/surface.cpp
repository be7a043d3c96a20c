/*
 * Gathers the values that a draw needs from a material and a renderer's property block, where each
 * property found in the block wins over the material's.
 */
#include "engine/render/surface.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace dravelin {

Surface SurfaceOf(const Material& material, const MaterialPropertyBlock& block) {
    const auto color = [&](std::string_view name) {
        return block.Contains(name) ? block.GetColor(name) : material.GetColor(name);
    };
    const auto number = [&](std::string_view name) {
        return block.Contains(name) ? block.GetFloat(name) : material.GetFloat(name);
    };
    Surface s;
    s.color = color("_Color");
    s.emission = color("_EmissionColor");
    s.textureTransform = color("_MainTex_ST");
    s.cutoff = number("_Cutoff");
    std::shared_ptr<Texture> texture = block.GetTexture("_MainTex");
    // Surface keeps a bare pointer, so the block or material must go on holding the texture while
    // the surface is in use.
    s.texture = texture ? texture.get() : material.GetTexture("_MainTex").get();
    // Other shaders keep the struct's defaults for these fields.
    if (material.Shader() == "Lit") {
        s.spec = color("_SpecColor");
        s.fresnel = color("_FresnelColor");
        s.metallic = Clamp01(number("_Metallic"));
        s.smoothness = Clamp01(number("_Smoothness"));
        s.occlusion = Clamp01(number("_Occlusion"));
        // The keyword wins over the number: with reflections switched off, a strength of 0.8 still
        // gives 0.
        s.reflections =
            material.IsKeywordEnabled("_ENVIRONMENTREFLECTIONS_OFF") ? 0 : Clamp01(number("_EnvironmentReflections"));
        s.highlights =
            material.IsKeywordEnabled("_SPECULARHIGHLIGHTS_OFF") ? 0 : Clamp01(number("_SpecularHighlights"));
    }
    return s;
}

}  // namespace dravelin
