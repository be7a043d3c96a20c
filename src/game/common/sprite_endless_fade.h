#pragma once

#include "engine/render/sprite_renderer.h"

namespace dravelin {

// A sprite that pulses for ever: its alpha falls by 0.6 and rises by 0.6 in turn, a step each physics step.
class SpriteEndlessFade : public Component {
public:
    static constexpr float kStep = 0.01f;
    static constexpr int kStepsEachWay = 60;

    Ref<SpriteRenderer> spr;
    Color temp = kWhite;  // The colour set last.

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine Pulse();
    Routine Fade(float amount);
};

}  // namespace dravelin
