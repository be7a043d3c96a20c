/*
 * Moves a panel from an off-screen start to the position it had when created. OnCreate records
 * that position and parks the panel; Animate sets actNow, and OnUpdate then steps towards the goal
 * until Arrive ends the slide. The endedAnimation flag links slides into a chain, since one slide
 * may wait for another's flag. Where a counting number lies under the panel, the number sets that
 * flag in place of Arrive.
 */
#include "game/common/ui_button_slide_animation.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/common/roadwisp_properties.h"
#include "game/common/ui_count_animation.h"
#include "game/common/ui_sound.h"

namespace dravelin {
namespace {

// Closer than this counts as arrived.
constexpr float kArrivedDistance = 0.05f;

}  // namespace

void ZD_UIButtonSlideAnimation::OnCreate() {
    getRect = Object().Get<RectTransform>();
    // Must be read before MoveToStart shifts the panel, or the off-screen spot would become the
    // goal.
    if (getRect) originalPosition = getRect->AnchoredPosition();
    MoveToStart();
}

void ZD_UIButtonSlideAnimation::OnEnable() {
    if (!actWhenEnabled) return;
    endedAnimation = false;
    MoveToStart();
    Animate();
}

void ZD_UIButtonSlideAnimation::OnDisable() {
    if (slidingAudioSource) slidingAudioSource->Stop();
}

void ZD_UIButtonSlideAnimation::OnMessage(std::string_view name) {
    if (name == "Animate") Animate();
}

void ZD_UIButtonSlideAnimation::MoveToStart() {
    if (!getRect) return;
    // Only the sliding axis is replaced: a panel resting at (120, -40) that comes from the left
    // starts at (-2000, -40).
    Vec2 start = originalPosition;
    switch (slideFrom) {
        case SlideFrom::Left:
            start.x = -kSideOffset;
            break;
        case SlideFrom::Right:
            start.x = kSideOffset;
            break;
        case SlideFrom::Top:
            start.y = kEndOffset;
            break;
        case SlideFrom::Buttom:
            start.y = -kEndOffset;
            break;
    }
    getRect->SetAnchoredPosition(start);
}

void ZD_UIButtonSlideAnimation::Animate() {
    const auto properties = ZD_RoadwispProperties::Instance();
    if (properties) slidingAudioSource = UiSound(properties->labelSlideAudioClip, false, false);
    actNow = true;
}

void ZD_UIButtonSlideAnimation::OnUpdate() {
    if (!actNow || endedAnimation || !getRect) return;
    if (playWhenThisEnds && !playWhenThisEnds->endedAnimation) return;
    if (playSound && slidingAudioSource && !slidingAudioSource->IsPlaying()) slidingAudioSource->Play();
    // At 5000 units a second a frame of 0.02 s covers 100 units, so a slide of 2000 units takes
    // about 0.4 s.
    const Vec2 position = MoveTowards(getRect->AnchoredPosition(), originalPosition, kSpeed * Time::RealDelta());
    getRect->SetAnchoredPosition(position);
    if (Distance(position, originalPosition) < kArrivedDistance) Arrive();
}

void ZD_UIButtonSlideAnimation::Arrive() {
    if (playSound && slidingAudioSource && slidingAudioSource->IsPlaying()) slidingAudioSource->Stop();
    getRect->SetAnchoredPosition(originalPosition);
    // A number under it counts next, and says when this slide has ended.
    if (const Ref<ZD_UICountAnimation> number = Object().GetInChildren<ZD_UICountAnimation>()) {
        // OnUpdate comes back here each frame until the count's Finish sets endedAnimation, so
        // this check keeps Count from being run again.
        if (!number->actNow) number->Count();
        return;
    }
    endedAnimation = true;
    if (!actWhenEnabled) SetEnabled(false);
}

}  // namespace dravelin
