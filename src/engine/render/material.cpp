/*
 * Keeps a table of the shaders by name, with the properties each one reads and their defaults, and
 * answers a material's questions from it. A read finds the current shader's default first, then
 * asks the stored values, which hand that default back only when nothing is stored under the name.
 * Keywords, blend and queue are kept apart and weighed only when EffectiveBlend or RenderQueue is
 * asked, so they may be set in any order.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace dravelin {
namespace {

constexpr int kOpaqueQueue = 2000;
constexpr int kCutoutQueue = 2450;
constexpr int kTransparentQueue = 3000;

// A float default sits in the red channel, as stored floats do. Textures are listed with an empty
// value so that HasProperty finds them.
struct Default {
    std::string_view name;
    Color value;
};

struct ShaderInfo {
    std::string_view name;
    std::vector<Default> properties;
};

const std::vector<ShaderInfo>& Shaders() {
    // Built on the first call and never changed after, so the pointers that FindShader and
    // FindDefault return into it stay valid.
    static const std::vector<ShaderInfo> shaders = {
        {"Lit",
         {{"_Color", kWhite},
          {"_MainTex", {}},
          {"_MainTex_ST", {1, 1, 0, 0}},
          {"_Metallic", {0}},
          {"_Smoothness", {0.5f}},
          {"_SpecColor", {0.2f, 0.2f, 0.2f, 1}},
          {"_FresnelColor", {0, 0, 0, 0}},
          {"_EmissionColor", kBlack},
          {"_Cutoff", {0.5f}},
          {"_Occlusion", {0}},
          {"_EnvironmentReflections", {1}},
          {"_SpecularHighlights", {1}}}},
        {"Unlit",
         {{"_Color", kWhite},
          {"_MainTex", {}},
          {"_MainTex_ST", {1, 1, 0, 0}},
          {"_EmissionColor", kBlack},
          {"_Cutoff", {0.5f}}}},
        {"Particles", {{"_Color", kWhite}, {"_MainTex", {}}, {"_MainTex_ST", {1, 1, 0, 0}}}},
        {"ColorGrading", {{"_LUT", {}}, {"_Contribution", {1}}}},
    };
    return shaders;
}

const ShaderInfo* FindShader(std::string_view name) {
    for (const ShaderInfo& shader : Shaders()) {
        if (shader.name == name) return &shader;
    }
    return nullptr;
}

const Default* FindDefault(std::string_view shader, std::string_view property) {
    const ShaderInfo* info = FindShader(shader);
    if (!info) return nullptr;
    // The table lists canonical names alone: without this step "_BaseColor" would miss the entry
    // for "_Color".
    const std::string_view canonical = MaterialProperties::CanonicalName(property);
    for (const Default& entry : info->properties) {
        if (entry.name == canonical) return &entry;
    }
    return nullptr;
}

}  // namespace

Material::Material(std::string shader, std::string name) : shader_(std::move(shader)), name_(std::move(name)) {}

std::shared_ptr<Material> Material::Make(std::string shader, std::string name) {
    return std::make_shared<Material>(std::move(shader), std::move(name));
}

bool Material::ShaderExists(std::string_view shader) {
    return FindShader(shader) != nullptr;
}

void Material::SetShader(std::string shader) {
    shader_ = std::move(shader);
}

bool Material::HasProperty(std::string_view name) const {
    return FindDefault(shader_, name) != nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    properties_.SetTexture(name, std::move(texture));
}

float Material::GetFloat(std::string_view name) const {
    const Default* fallback = FindDefault(shader_, name);
    // A stored value wins even when the current shader lacks the property; with neither a value
    // nor a default the result is 0.
    return properties_.GetFloat(name, fallback ? fallback->value.r : 0);
}

Color Material::GetColor(std::string_view name) const {
    const Default* fallback = FindDefault(shader_, name);
    return properties_.GetColor(name, fallback ? fallback->value : kBlack);
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(keywords_, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

BlendMode Material::EffectiveBlend() const {
    // An explicit blend beats everything below. The queue is tested before the cutout keyword, so
    // "_ALPHATEST_ON" with queue 3000 gives Transparent, but with queue 2450 gives Cutout.
    if (blend_ != BlendMode::Opaque) return blend_;
    if (IsKeywordEnabled("_ALPHABLEND_ON") || IsKeywordEnabled("_ALPHAPREMULTIPLY_ON")) return BlendMode::Transparent;
    // Reads the field, not RenderQueue(), which calls this method for a negative queue and would
    // recurse without end.
    if (renderQueue_ >= kTransparentQueue) return BlendMode::Transparent;
    if (IsKeywordEnabled("_ALPHATEST_ON")) return BlendMode::Cutout;
    return BlendMode::Opaque;
}

int Material::RenderQueue() const {
    // Zero is a queue of its own; any negative number follows the blend. "_ALPHATEST_ON" with -1
    // gives 2450.
    if (renderQueue_ >= 0) return renderQueue_;
    switch (EffectiveBlend()) {
        case BlendMode::Opaque:
            return kOpaqueQueue;
        case BlendMode::Cutout:
            return kCutoutQueue;
        default:
            return kTransparentQueue;
    }
}

}  // namespace dravelin
