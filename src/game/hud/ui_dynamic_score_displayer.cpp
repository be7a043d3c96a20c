/*
 * Shows near-miss points on a ring of pop-up copies made once at the start. Each near miss takes
 * the next copy, writes and places it, and restarts one shared timer. The update fades every copy
 * and then makes the current one solid again while the timer runs, so older ones fade as soon as a
 * newer one takes over.
 */
#include "game/hud/ui_dynamic_score_displayer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/common/create_audio_source.h"
#include "game/common/roadwisp_properties.h"

namespace dravelin {
namespace {

Color Transparent(Color color) {
    color.a = 0;
    return color;
}

void FadeOut(Graphic& graphic, float fraction) {
    // Covers a part of the remaining alpha: at 60 frames a second the fraction is about 0.167, so
    // 1 becomes 0.833, then 0.694.
    graphic.color = Lerp(graphic.color, Transparent(graphic.color), fraction);
}

void MakeSolid(Graphic& graphic) {
    graphic.color.a = 1;
}

}  // namespace

void ZD_UIDynamicScoreDisplayer::OnStart() {
    if (!popup) return;
    for (int i = 0; i < kPopupCount; ++i) {
        SceneObject& copy = popup->Instantiate(&Object());
        copies_.push_back(copy);
        const Ref<Text> text = copy.GetInChildren<Text>();
        if (text) text->color = Transparent(text->color);
        // Pushed even when empty, so that one index fits the copies, texts and images alike.
        scoreTexts.push_back(text);
        if (useImage) {
            const Ref<UiImage> image = copy.GetInChildren<UiImage>();
            if (image) image->color = Transparent(image->color);
            scoreImages.push_back(image);
        }
    }
    timer = 0;
    // Later positions are offsets from this point, so repeated use never makes a copy drift.
    defPos = copies_.front()->Position();
}

void ZD_UIDynamicScoreDisplayer::OnEnable() {
    ZD_PlayerHandler::OnNearMiss.Subscribe(this, &ZD_UIDynamicScoreDisplayer::NearMiss);
}

void ZD_UIDynamicScoreDisplayer::OnDisable() {
    ZD_PlayerHandler::OnNearMiss.Unsubscribe(this);
}

void ZD_UIDynamicScoreDisplayer::NearMiss(ZD_PlayerHandler& /*player*/, int points, Side side) {
    ShowPoints(points, side);
}

void ZD_UIDynamicScoreDisplayer::ShowPoints(int points, Side side) {
    float offset = 0;
    switch (side) {
        case Side::Left:
            offset = -kSideOffset;
            break;
        case Side::Right:
            offset = kSideOffset;
            break;
        case Side::Center:
            break;
        default:
            return;
    }
    if (copies_.empty()) return;
    // Moves on before use and wraps from 9 to 0. As index starts at 0, the first pop-up shown is
    // copy 1.
    index = index >= static_cast<int>(copies_.size()) - 1 ? 0 : index + 1;
    if (const Ref<Text>& text = scoreTexts[index]) text->text = "+" + std::to_string(points);
    if (copies_[index]) copies_[index]->SetPosition(defPos + Vec3{offset, 0, 0});
    timer = lifeTime;
    PlaySound();
}

void ZD_UIDynamicScoreDisplayer::PlaySound() {
    const auto settings = ZD_RoadwispProperties::Instance();
    if (!settings || !settings->nearMissAudioClip) return;
    const AudioClipPtr& clip = settings->nearMissAudioClip;
    AudioSource& source =
        ZD_CreateAudioSource::NewAudioSource(Object(), clip->Name(), 0, 0, 1, clip, false, true, true);
    source.ignoreListenerPause = true;
    nearMissSound = source;
}

void ZD_UIDynamicScoreDisplayer::OnUpdate() {
    const float seconds = Time::Delta();
    if (timer > 0) timer = std::clamp(timer - seconds, 0.0f, lifeTime);
    // The clamp keeps a long frame from overshooting: 0.2 seconds would give 2 and is held at 1.
    const float fraction = Clamp01(kFade * seconds);
    for (const Ref<Text>& text : scoreTexts) {
        if (text) FadeOut(*text, fraction);
    }
    for (const Ref<UiImage>& image : scoreImages) {
        if (image) FadeOut(*image, fraction);
    }
    if (timer <= 0) return;
    if (index < static_cast<int>(scoreTexts.size()) && scoreTexts[index]) MakeSolid(*scoreTexts[index]);
    // Without useImage the image list is empty, and the bounds test skips it.
    if (index < static_cast<int>(scoreImages.size()) && scoreImages[index]) MakeSolid(*scoreImages[index]);
}

}  // namespace dravelin
