/*
 * Runs a number label from zero up to a goal. GetNumber reads the goal from the label and has to
 * come before Count, because a goal still at 0 ends the count on its first update. Count sets
 * actNow, OnUpdate raises the shown value, and Finish writes the exact goal and switches the
 * component off.
 */
#include "game/common/ui_count_animation.h"

#include "engine/core/maths.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/common/roadwisp_properties.h"
#include "game/common/ui_button_slide_animation.h"
#include "game/common/ui_sound.h"

namespace dravelin {
namespace {

constexpr float kReachedDistance = 0.05f;

}  // namespace

// Takes off one sign at most, then all commas: " 1,250- " is trimmed, loses its minus and comma,
// and comes back as -1250. Text that does not parse gives 0, the same as a real zero.
float ReadShownNumber(std::string_view shown) {
    std::string_view digits = Trim(shown);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    } else if (!digits.empty() && (digits.back() == '-' || digits.back() == '+')) {
        negative = digits.back() == '-';
        digits.remove_suffix(1);
    }
    const std::optional<double> number = ParseNumber(ReplaceAll(digits, ",", ""));
    if (!number) return 0;
    return static_cast<float>(negative ? -*number : *number);
}

void ZD_UICountAnimation::OnCreate() {
    text = Object().Get<Text>();
    if (text) originalText = text->text;
}

void ZD_UICountAnimation::OnMessage(std::string_view name) {
    if (name == "GetNumber") GetNumber();
}

void ZD_UICountAnimation::GetNumber() {
    if (!text) return;
    originalValue = ReadShownNumber(text->text);
    text->text = FormatFixed(0, 0);
}

void ZD_UICountAnimation::Count() {
    const auto properties = ZD_RoadwispProperties::Instance();
    if (properties) countingAudioSource = UiSound(properties->countingPointsAudioClip, true, true);
    if (countingAudioSource) countingAudioSource->ignoreListenerVolume = true;
    actNow = true;
}

void ZD_UICountAnimation::OnUpdate() {
    if (!actNow || endedAnimation) return;
    if (countingAudioSource && !countingAudioSource->IsPlaying()) countingAudioSource->Play();
    // A frame of 0.02 s adds 60, so a goal of 1500 takes about half a second.
    targetValue = MoveTowards(targetValue, originalValue, kSpeed * Time::RealDelta());
    if (text) text->text = FormatFixed(targetValue, 0);
    // The difference is signed: a goal of -100 passes on the first update, and Finish shows it
    // without any counting.
    if (originalValue - targetValue <= kReachedDistance) Finish();
}

void ZD_UICountAnimation::Finish() {
    if (countingAudioSource) countingAudioSource->Stop();
    if (text) text->text = FormatFixed(originalValue, 0);
    if (const Ref<ZD_UIButtonSlideAnimation> slide = Object().GetInParent<ZD_UIButtonSlideAnimation>()) {
        // The slide's Arrive leaves this flag to the count, so a slide waiting on that one starts
        // only after the number is done.
        slide->endedAnimation = true;
    }
    endedAnimation = true;
    SetEnabled(false);
}

}  // namespace dravelin
