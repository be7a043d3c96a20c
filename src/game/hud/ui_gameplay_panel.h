#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/race/player_handler.h"

namespace dravelin {

// The in-race panel: score, speed, distance, the overspeed, opposite-direction, combo and bomb badges that slide in
// while they mean something, and the time left.
class ZD_UIGameplayPanel : public Component {
public:
    // How far a badge rests off screen, in canvas units, and how fast it slides (share of the way per second).
    static constexpr float kBadgeOffset = 500;
    static constexpr float kBadgeEase = 5;
    static constexpr float kShownBadgeSeconds = 0.1f;
    static constexpr int kComboShown = 2;

    Ref<ZD_PlayerHandler> player;
    Ref<SceneObject> content;
    Ref<Text> score, timeLeft, combo, speed, distance, highSpeed, oppositeDirection;
    Ref<Slider> bombSlider;
    // The gap panel of an online race.
    Ref<SceneObject> multiplayerPanel;

    // Found when the panel is created: the images around the texts, and where the badges rest.
    Ref<UiImage> comboMImage, highSpeedImage, oppositeDirectionImage, timeAttackImage;
    Ref<RectTransform> bombRect;
    Vec2 comboDefPos, highSpeedDefPos, oppositeDirectionDefPos, bombDefPos;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void PlayerSpawned(ZD_PlayerHandler& spawned);
    void PlayerDied(ZD_PlayerHandler& died, const RaceEarnings& earnings);
};

}  // namespace dravelin
