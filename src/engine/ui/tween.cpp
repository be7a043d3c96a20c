#include "engine/ui/tween.h"

#include "engine/core/maths.h"
#include "engine/core/quaternion.h"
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
    const float share = seconds_ > 0 ? elapsed_ / seconds_ : 1;
    return from_ + (to_ - from_) * Eased(ease_, share);
}

void PanelTween::OnEnable() {
    phase_ = Phase::Opening;
    tween_ = Tween(0, 1, openSeconds, Ease::OutCubic);
    Apply(0);
}

void PanelTween::OnDisable() {
    phase_ = Phase::Still;
    Apply(1);  // Whole again for the next showing.
}

void PanelTween::Close() {
    if (!IsRunning()) {
        Object().SetActive(false);
        return;
    }
    phase_ = Phase::Closing;
    tween_ = Tween(1, 0, closeSeconds, Ease::InCubic);
}

void PanelTween::OnUpdate() {
    if (phase_ == Phase::Still) return;
    Apply(tween_.Advance(Time::RealDelta()));
    if (!tween_.Done()) return;
    if (phase_ == Phase::Closing) {
        Object().SetActive(false);
        return;
    }
    phase_ = Phase::Still;
}

void PanelTween::Apply(float share) {
    Object().GetOrAdd<CanvasGroup>().alpha = Clamp01(share);
    const float scale = closedScale + (1 - closedScale) * share;
    Object().SetLocalScale({scale, scale, 1});
}

void Spinner::OnUpdate() {
    Object().SetLocalRotation(Quat::Euler(0, 0, degreesPerSecond * Time::RealDelta()) * Object().LocalRotation());
}

}  // namespace dravelin
