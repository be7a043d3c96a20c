/*
 * Gives the renderers of a model materials that the renderer can draw, and paints the car's body.
 * ConfigureRenderers swaps each material for a converted copy from a cache that all cars share, so
 * a source is converted once while its entry lasts. ApplyBodyColor copies the paint materials
 * again before colouring them, because writing to a shared one would recolour other cars too.
 */
#include "game/traffic/gridlock_visual_adapter.h"

#include <map>

#include "engine/core/random.h"
#include "engine/core/text.h"

namespace dravelin {
namespace {

// The lit shader that every model is drawn with when its own shader is not one the renderer has.
constexpr std::string_view kFallbackShaders[] = {"Lit"};
constexpr float kDefaultSmoothness = 0.78f;
constexpr float kPaintMetallic = 0.16f, kPaintSmoothness = 0.86f;

// Kept for the whole process and shared between cars; never torn down, so no texture outlives the renderer.
constexpr std::size_t kMaterialsBeforeForgetting = 64;
using MaterialCache = std::map<const Material*, std::pair<std::shared_ptr<Material>, std::shared_ptr<Material>>>;
MaterialCache& RuntimeMaterialCache() {
    static auto* cache = new MaterialCache;
    return *cache;
}

// Looked up once, at the first call, and then kept, an empty result included; the shaders
// therefore have to be known to the renderer by then.
const std::string& FallbackShader() {
    static const std::string shader = [] {
        for (const std::string_view name : kFallbackShaders)
            if (Material::ShaderExists(name)) return std::string(name);
        return std::string();
    }();
    return shader;
}

// Drops what no model uses any more: a model made anew for each placement may bring materials of its own, and the cache
// would otherwise grow with every car that the pool puts back.
void ForgetUnusedMaterials(MaterialCache& cache) {
    std::erase_if(cache, [](const auto& entry) {
        const auto& [kept, converted] = entry.second;
        // A count of 1 means that only the cache still holds the material. Both have to be unused:
        // while the source lives on elsewhere, its entry stays and saves converting it again.
        return kept.use_count() == 1 && (!converted || converted.use_count() == 1);
    });
}

}  // namespace

const Color ZD_GridlockTrafficVisualAdapter::TrafficBodyColors[19] = {
    {0.92f, 0.92f, 0.88f}, {0.82f, 0.80f, 0.72f},  {0.05f, 0.055f, 0.06f}, {0.18f, 0.19f, 0.20f}, {0.48f, 0.50f, 0.51f},
    {0.68f, 0.70f, 0.69f}, {0.55f, 0.02f, 0.015f}, {0.78f, 0.03f, 0.025f}, {0.02f, 0.08f, 0.18f}, {0.01f, 0.16f, 0.38f},
    {0.04f, 0.21f, 0.58f}, {0.015f, 0.16f, 0.09f}, {0.09f, 0.24f, 0.18f},  {0.82f, 0.78f, 0.68f}, {0.72f, 0.56f, 0.34f},
    {0.62f, 0.08f, 0.24f}, {0.86f, 0.50f, 0.08f},  {0.20f, 0.12f, 0.07f},  {0.12f, 0.13f, 0.16f}};

// Ignores case and matches anywhere in the name, so "CarPaint_Red" and "body01" both count as
// paint.
bool ZD_GridlockTrafficVisualAdapter::LooksLikePaintMaterial(const Material& material) {
    const std::string name = ToLower(material.Name());
    for (const std::string_view word : {"paint", "body", "carcolor"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

// Returns null for null, otherwise the one converted copy of this source. The cache knows sources
// only: a converted material passed in again would be taken for a new source and copied once more.
std::shared_ptr<Material> ZD_GridlockTrafficVisualAdapter::GetRuntimeMaterial(const std::shared_ptr<Material>& source) {
    if (!source) return nullptr;
    MaterialCache& cache = RuntimeMaterialCache();
    // Sweeps only when a new entry is about to be added, and before the reference into the map is
    // taken. The limit is not a hard one: if all 64 entries are in use, the cache grows on.
    if (cache.size() >= kMaterialsBeforeForgetting && !cache.contains(source.get())) ForgetUnusedMaterials(cache);
    auto& [kept, converted] = cache[source.get()];
    if (converted) return converted;
    // Holding the source keeps its address from being given to another material, which would then
    // find the wrong copy under this key.
    kept = source;
    // A copy keeps what the lit shader reads beyond the few values carried over below (blend, tint at grazing
    // angles, darkening towards the ground).
    converted = std::make_shared<Material>(*source);
    // If no fallback shader exists either, the copy keeps the shader of its source.
    if (!Material::ShaderExists(source->Shader()) && !FallbackShader().empty()) converted->SetShader(FallbackShader());
    // The source's name stays in front, so LooksLikePaintMaterial still finds its words in the
    // converted name.
    converted->SetName(source->Name() + "_GridlockRuntime");
    // Texture, colour and smoothness are each read from whichever of two property names is set,
    // and written under both, so a shader that reads either one gets the value.
    const auto texture =
        source->GetTexture("_BaseMap") ? source->GetTexture("_BaseMap") : source->GetTexture("_MainTex");
    if (texture) {
        converted->SetTexture("_BaseMap", texture);
        converted->SetTexture("_MainTex", texture);
    }
    const MaterialProperties& values = source->Properties();
    const Color color = values.Contains("_BaseColor") ? values.GetColor("_BaseColor")
                        : values.Contains("_Color")   ? values.GetColor("_Color")
                                                      : kWhite;
    converted->SetColor("_BaseColor", color);
    converted->SetColor("_Color", color);
    converted->SetFloat("_Metallic", values.GetFloat("_Metallic", 0));
    // A material with only _Glossiness 0.5 gets 0.5, one with neither gets 0.78, and a value of
    // 1.4 is cut to 1.
    const float smoothness = values.Contains("_Smoothness")   ? values.GetFloat("_Smoothness")
                             : values.Contains("_Glossiness") ? values.GetFloat("_Glossiness")
                                                              : kDefaultSmoothness;
    converted->SetFloat("_Smoothness", Clamp01(smoothness));
    converted->SetFloat("_Glossiness", Clamp01(smoothness));
    return converted;
}

void ZD_GridlockTrafficVisualAdapter::ConfigureRenderers(SceneObject& model) {
    for (const Ref<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>(Search::WithInactive)) {
        renderer->castShadows = false;
        renderer->receiveShadows = false;
        for (auto& material : renderer->materials) material = GetRuntimeMaterial(material);
    }
}

// Paints only what lies under the object named "Body"; a model without one keeps its own colours.
void ZD_GridlockTrafficVisualAdapter::ApplyBodyColor(SceneObject& model) {
    const Ref<SceneObject> body = FindFirstNamedTransform(model, "Body");
    if (!body) return;
    constexpr int kColors = static_cast<int>(std::size(TrafficBodyColors));
    // A choice from 0 to 18 is kept, so painting again gives the same colour; any other value
    // draws a new one.
    if (colorChoice < 0 || colorChoice >= kColors) colorChoice = Random::Game().Range(0, kColors);
    const Color color = TrafficBodyColors[colorChoice];
    // Renderers that shared a material before share its painted copy afterwards, so there is one
    // copy for each material and not one for each renderer.
    std::map<const Material*, std::shared_ptr<Material>> painted;
    for (const Ref<MeshRenderer>& renderer : body->GetAllInChildren<MeshRenderer>(Search::WithInactive)) {
        for (auto& material : renderer->materials) {
            if (!material || !LooksLikePaintMaterial(*material)) continue;
            std::shared_ptr<Material>& copy = painted[material.get()];
            if (!copy) {
                copy = std::make_shared<Material>(*material);
                copy->SetName(material->Name() + "_TrafficColor");
                copy->SetColor("_BaseColor", color);
                copy->SetColor("_Color", color);
                copy->SetFloat("_Metallic", kPaintMetallic);
                copy->SetFloat("_Smoothness", kPaintSmoothness);
                copy->SetFloat("_Glossiness", kPaintSmoothness);
            }
            material = copy;
        }
    }
}

}  // namespace dravelin
