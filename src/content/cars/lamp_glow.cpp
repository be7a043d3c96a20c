/*
 * On late update, maps the brightest source to a level of 0..1 and passes it to lens and beams
 * only when it has changed.
 */
#include "content/cars/lamp_glow.h"

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/car_light.h"

namespace dravelin {

void LampGlow::OnLateUpdate() {
    float brightest = 0;
    for (const Ref<CarLight>& source : sources)
        if (source) brightest = std::max(brightest, source->Intensity());
    // With from at 0.4, a brightness of 0.7 gives 0.3 / 0.6 = 0.5.
    const float level = from < 1 ? Clamp01((brightest - from) / (1 - from)) : 0;
    // level_ starts at -1, so the first update always gets past this.
    if (level == level_) return;
    level_ = level;
    if (lens) {
        block_.SetColor("_EmissionColor", rest + (lit - rest) * level);
        lens->SetPropertyBlock(block_);
    }
    for (const Ref<Light>& beam : beams) {
        if (!beam) continue;
        beam->intensity = beamIntensity * level;
        beam->SetEnabled(level > 0);
    }
}

}  // namespace dravelin
