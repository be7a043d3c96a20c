#include "engine/render/quality.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace dravelin {
namespace {

struct State {
    int level = Quality::kLevelCount - 1;
    int samples = -1;  // -1 follows the level.
    Quality::Anisotropic anisotropic = Quality::Anisotropic::PerTexture;
};

State state;

}  // namespace

const std::vector<QualityPreset>& Quality::Presets() {
    static const std::vector<QualityPreset> presets = {
        {"Lowest", 0, 0, 0, 0.5f, 2, 0.35f},     {"Low", 0, 0, 0, 0.75f, 4, 0.6f},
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
    const int previousSamples = Samples();
    state.level = std::clamp(level, 0, kLevelCount - 1);
    state.samples = applyExpensiveChanges ? -1 : previousSamples;
}

const QualityPreset& Quality::Current() {
    return Presets()[state.level];
}

int Quality::Samples() {
    return state.samples >= 0 ? state.samples : Current().samples;
}

Quality::Anisotropic Quality::AnisotropicFiltering() {
    return state.anisotropic;
}

void Quality::SetAnisotropicFiltering(Anisotropic mode) {
    if (mode == state.anisotropic) return;
    state.anisotropic = mode;
    Texture::ReapplyAnisotropy();
}

}  // namespace dravelin
