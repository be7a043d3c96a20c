/*
 * Works out the picture settings in force from a chosen level and two optional player switches.
 * One State at file scope holds the choices. SetLevel, SetAntiAliasing and SetShadows each change
 * it and then call Refresh, which rebuilds the cached preset that Current returns. The sample
 * count can be pinned apart from that preset, so drawing code asks Samples for it.
 */
#include "engine/render/quality.h"

#include <algorithm>
#include <optional>

#include "engine/render/texture.h"

namespace dravelin {
namespace {

// What the switches give a level that has none of its own.
constexpr int kSwitchedOnSamples = 2;
constexpr int kSwitchedOnShadowMapPixels = 1024;
constexpr float kSwitchedOnShadowMetres = 45;

struct State {
    int level = Quality::kLevelCount - 1;
    std::optional<bool> antiAliasing;
    std::optional<bool> shadows;
    QualityPreset current = Quality::Presets().back();
    int samples = -1;  // -1 follows the level.
    Quality::Anisotropic anisotropic = Quality::Anisotropic::PerTexture;
};

State state;

// Starts from an untouched copy of the level's preset each time, so a switch turned off and on
// again gets the level's own values back.
void Refresh() {
    QualityPreset preset = Quality::Presets()[state.level];
    // On never lowers a level: Highest keeps 4 samples, while Low rises from 0 to 2.
    if (state.antiAliasing) preset.samples = *state.antiAliasing ? std::max(preset.samples, kSwitchedOnSamples) : 0;
    if (state.shadows && !*state.shadows) {
        preset.shadowMapPixels = 0;
        preset.shadowDistanceMetres = 0;
    } else if (state.shadows && preset.shadowMapPixels == 0) {
        preset.shadowMapPixels = kSwitchedOnShadowMapPixels;
        preset.shadowDistanceMetres = kSwitchedOnShadowMetres;
    }
    state.current = std::move(preset);
}

}  // namespace

const std::vector<QualityPreset>& Quality::Presets() {
    // Built on the first call, so the initializer of State can already use it during static
    // initialization.
    static const std::vector<QualityPreset> presets = {
        {"Lowest", 0, 0, 0, 0.5f, 2, 0.35f},     {"Low", 0, 0, 0, 0.75f, 2, 0.6f},
        {"Medium", 0, 0, 0, 1.0f, 6, 1.0f},      {"High", 2, 1024, 45, 1.5f, 8, 1.0f},
        {"Highest", 4, 1024, 60, 2.0f, 8, 1.0f},
    };
    return presets;
}

std::vector<std::string> Quality::Names() {
    std::vector<std::string> names;
    for (const QualityPreset& preset : Presets()) names.push_back(preset.name);
    return names;
}

int Quality::Level() {
    return state.level;
}

void Quality::SetLevel(int level, bool applyExpensiveChanges) {
    // Read before the level moves. Going from High to Highest without expensive changes pins 2,
    // although Current().samples becomes 4.
    const int previousSamples = Samples();
    state.level = std::clamp(level, 0, kLevelCount - 1);
    state.samples = applyExpensiveChanges ? -1 : previousSamples;
    Refresh();
}

// A change of the multisampling is expensive, but the player asked for it.
void Quality::SetAntiAliasing(bool on) {
    state.antiAliasing = on;
    state.samples = -1;
    Refresh();
}

void Quality::SetShadows(bool on) {
    state.shadows = on;
    Refresh();
}

const QualityPreset& Quality::Current() {
    return state.current;
}

int Quality::Samples() {
    return state.samples >= 0 ? state.samples : Current().samples;
}

Quality::Anisotropic Quality::AnisotropicFiltering() {
    return state.anisotropic;
}

void Quality::SetAnisotropicFiltering(Anisotropic mode) {
    // Setting the same mode again skips the work on the textures.
    if (mode == state.anisotropic) return;
    state.anisotropic = mode;
    Texture::ReapplyAnisotropy();
}

}  // namespace dravelin
