#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/material_properties.h"

namespace dravelin {

enum class BlendMode {
    Opaque,
    Cutout,       // Drops the pixels whose alpha lies below "_Cutoff".
    Transparent,  // Alpha-blended, drawn after the opaque things from far to near.
    Additive,     // Light added to what lies behind, as glows and sparks.
};

// The shaders that materials may name.
//   "Lit"           the surface of things: "_Color", "_MainTex", "_Metallic", "_Smoothness", "_SpecColor",
//                   "_FresnelColor" (a tint at grazing angles, its alpha the strength), "_EmissionColor", "_Cutoff",
//                   "_Occlusion" (darkening towards the ground), "_EnvironmentReflections", "_SpecularHighlights"
//   "Unlit"         colour and texture as they are: "_Color", "_MainTex", "_EmissionColor", "_Cutoff"
//   "Particles"     like Unlit, for particles and sprites
//   "ColorGrading"  an image pass: "_LUT" (a strip of square slices, blue across them), "_Contribution" 0..1
// Keywords that change the look: "_ALPHABLEND_ON" (transparent), "_ALPHATEST_ON" (cutout), "_ALPHAPREMULTIPLY_ON"
// (transparent), "_SPECULARHIGHLIGHTS_OFF", "_ENVIRONMENTREFLECTIONS_OFF".
class Material {
public:
    explicit Material(std::string shader = "Lit", std::string name = {});
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    static std::shared_ptr<Material> Make(std::string shader = "Lit", std::string name = {});
    // A shader of that name exists.
    static bool ShaderExists(std::string_view shader);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Shader() const { return shader_; }
    // Keeps the values; those the new shader lacks have no effect.
    void SetShader(std::string shader);

    // Whether the shader reads that property.
    bool HasProperty(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { properties_.SetFloat(name, value); }
    void SetColor(std::string_view name, Color value) { properties_.SetColor(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return properties_.GetTexture(name); }
    const MaterialProperties& Properties() const { return properties_; }

    // "_Color".
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }
    // Tiling and offset of "_MainTex".
    void SetTextureScale(Vec2 scale, Vec2 offset = {}) {
        SetColor("_MainTex_ST", {scale.x, scale.y, offset.x, offset.y});
    }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend) { blend_ = blend; }
    // The blend that draws: the keywords and a queue of 3000 or more make an opaque material transparent.
    BlendMode EffectiveBlend() const;

    // Lower queues draw first; 2000 opaque, 2450 cutout, 3000 transparent and additive. -1 follows the blend.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    // Both faces drawn, as for glass seen from inside or leaves.
    bool doubleSided = false;
    // Whether it writes depth; transparent things normally do not.
    bool depthWrite = true;

private:
    std::string shader_;
    std::string name_;
    MaterialProperties properties_;
    std::vector<std::string> keywords_;
    BlendMode blend_ = BlendMode::Opaque;
    int renderQueue_ = -1;
};

}  // namespace dravelin
