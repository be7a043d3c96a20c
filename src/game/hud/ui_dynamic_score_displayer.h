#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/race/player_handler.h"

namespace dravelin {

// The near-miss pop-ups: ten labels taken in turn, each solid for a while and then fading out, to the side of the
// miss.
class ZD_UIDynamicScoreDisplayer : public Component {
public:
    using Side = NearMissSide;

    static constexpr int kPopupCount = 10;
    static constexpr float kSideOffset = 75;  // canvas units
    static constexpr float kFade = 10;        // share of the way per second

    // One pop-up: a text, and an image when useImage is set. Its copies go under the displayer.
    TemplatePtr popup;
    std::vector<Ref<Text>> scoreTexts;
    std::vector<Ref<UiImage>> scoreImages;
    int index = 0;
    float lifeTime = 1;  // s
    float timer = 0;
    Vec3 defPos;
    Ref<AudioSource> nearMissSound;
    bool useImage = false;

    void ShowPoints(int points, Side side);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void NearMiss(ZD_PlayerHandler& player, int points, Side side);
    void PlaySound();

    std::vector<Ref<SceneObject>> copies_;
};

}  // namespace dravelin
