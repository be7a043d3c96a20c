/*
 * A single routine, started once, awaits a falling fade and then an equally long rising one,
 * without end.
 */
#include "game/common/sprite_endless_fade.h"

#include "engine/scene/scene_object.h"

namespace dravelin {

void SpriteEndlessFade::OnCreate() {
    spr = Object().Get<SpriteRenderer>();
}

void SpriteEndlessFade::OnStart() {
    StartRoutine(Pulse());
}

Routine SpriteEndlessFade::Pulse() {
    while (true) {
        co_await Fade(-kStep);
        co_await Fade(kStep);
    }
}

Routine SpriteEndlessFade::Fade(float amount) {
    // 60 steps of 0.01 take an alpha of 1 down to 0.4, and the next call brings it back.
    for (int step = 0; step < kStepsEachWay; ++step) {
        if (spr) {
            spr->color.a += amount;
            temp = spr->color;
        }
        // Outside the check on purpose: without a sprite the endless loop in Pulse must still
        // yield.
        co_await PhysicsStep();
    }
}

}  // namespace dravelin
