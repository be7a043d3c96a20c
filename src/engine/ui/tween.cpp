/*
 * Eases a number from one end to the other over time, and uses it to fade and scale a panel in.
 * Enabling the panel restarts the tween, updates advance it in real time until it is done, and
 * disabling leaves the panel at full size.
 */
#include "engine/ui/tween.h"

#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace dravelin {
namespace {

// How far OutBack swings past its end.
constexpr float kOvershoot = 1.70158f;

}  // namespace

float Eased(Ease ease, float fraction) {
    const float t = Clamp01(fraction);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::OutBack: {
            const float u = t - 1;
            // Halfway, u is -0.5 and the result about 1.09, past the end; at t = 1 it is exactly
            // 1.
            return 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
        }
    }
    return t;
}

float Tween::Advance(float seconds) {
    elapsed_ = std::min(seconds_, elapsed_ + std::max(0.0f, seconds));
    return Value();
}

float Tween::Value() const {
    // A tween without duration is at its end at once, which also avoids dividing by zero.
    const float share = seconds_ > 0 ? elapsed_ / seconds_ : 1;
    return from_ + (to_ - from_) * Eased(ease_, share);
}

void PanelTween::OnEnable() {
    opening_ = true;
    tween_ = Tween(0, 1, openSeconds, Ease::OutCubic);
    // Applied at once, so the panel does not show whole before its first update.
    Apply(0);
}

void PanelTween::OnDisable() {
    opening_ = false;
    Apply(1);  // Whole again for the next showing.
}

void PanelTween::OnUpdate() {
    if (!opening_) return;
    Apply(tween_.Advance(Time::RealDelta()));
    if (tween_.Done()) opening_ = false;
}

void PanelTween::Apply(float share) {
    Object().GetOrAdd<CanvasGroup>().alpha = Clamp01(share);
    const float scale = closedScale + (1 - closedScale) * share;
    Object().SetLocalScale({scale, scale, 1});
}

}  // namespace dravelin
