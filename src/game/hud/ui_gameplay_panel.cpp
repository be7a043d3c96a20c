/*
 * Mirrors the spawned player's race values into the panel's texts and sliding badges. OnCreate
 * records where each badge sits in the layout; OnUpdate then eases the badges between that spot
 * and one kBadgeOffset to the side, and OnLateUpdate rewrites the texts and the bomb bar. The
 * player arrives through the spawn event, which is heard only while the panel is enabled, and both
 * updates return early until it is set.
 */
#include "game/hud/ui_gameplay_panel.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"

namespace dravelin {
namespace {

// Null for an unset text; RestOf and Slide both accept that, so a panel without some badge still
// works.
Ref<UiImage> Around(const Ref<Text>& text) {
    return text ? text->Object().GetInParent<UiImage>() : nullptr;
}

Vec2 RestOf(const Ref<UiImage>& image) {
    if (!image) return {};
    const Ref<RectTransform> rect = image->Object().Get<RectTransform>();
    return rect ? rect->AnchoredPosition() : Vec2{};
}

void Slide(const Ref<UiImage>& image, Vec2 target, float fraction) {
    if (!image) return;
    if (const Ref<RectTransform> rect = image->Object().Get<RectTransform>()) {
        const Vec2 at = rect->AnchoredPosition();
        rect->SetAnchoredPosition(at + (target - at) * fraction);
    }
}

void Show(const Ref<Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void ZD_UIGameplayPanel::OnCreate() {
    comboMImage = Around(combo);
    highSpeedImage = Around(highSpeed);
    oppositeDirectionImage = Around(oppositeDirection);
    timeAttackImage = Around(timeLeft);
    // The positions must be read before the first update moves a badge, because every later target
    // is computed from them.
    comboDefPos = RestOf(comboMImage);
    highSpeedDefPos = RestOf(highSpeedImage);
    oppositeDirectionDefPos = RestOf(oppositeDirectionImage);
    if (bombSlider) bombRect = bombSlider->Object().Get<RectTransform>();
    if (bombRect) bombDefPos = bombRect->AnchoredPosition();
}

void ZD_UIGameplayPanel::OnStart() {
    if (multiplayerPanel) multiplayerPanel->SetActive(PlainPrefs().GetInt("Multiplayer", 0) == 1);
}

void ZD_UIGameplayPanel::OnEnable() {
    ZD_GamePlayHandler::OnPlayerSpawned.Subscribe(this, &ZD_UIGameplayPanel::PlayerSpawned);
    ZD_GamePlayHandler::OnPlayerDied.Subscribe(this, &ZD_UIGameplayPanel::PlayerDied);
}

void ZD_UIGameplayPanel::OnDisable() {
    ZD_GamePlayHandler::OnPlayerSpawned.Unsubscribe(this);
    ZD_GamePlayHandler::OnPlayerDied.Unsubscribe(this);
}

void ZD_UIGameplayPanel::PlayerSpawned(ZD_PlayerHandler& spawned) {
    player = spawned;
    if (content) content->SetActive(true);
}

// Only the content is hidden; player keeps its value until the next spawn replaces it.
void ZD_UIGameplayPanel::PlayerDied(ZD_PlayerHandler& /*died*/, const RaceEarnings& /*earnings*/) {
    if (content) content->SetActive(false);
}

void ZD_UIGameplayPanel::OnUpdate() {
    if (!player) return;
    // The clamp keeps a long frame from overshooting: 0.02 s gives a share of 0.1, while 0.5 s
    // would give 2.5 and is cut to 1, which lands on the target.
    const float t = Clamp01(kBadgeEase * Time::Delta());
    const Vec2 left{-kBadgeOffset, 0}, right{kBadgeOffset, 0};
    Slide(comboMImage, player->combo >= kComboShown ? comboDefPos : comboDefPos + left, t);
    // This badge hides to the right; the others hide to the left.
    Slide(highSpeedImage, player->highSpeedCurrent > kShownBadgeSeconds ? highSpeedDefPos : highSpeedDefPos + right, t);
    Slide(oppositeDirectionImage,
          player->opposideDirectionCurrent > kShownBadgeSeconds ? oppositeDirectionDefPos
                                                                : oppositeDirectionDefPos + left,
          t);
    // The bomb is held as a rect and not as an image, so Slide cannot take it and the same easing
    // is repeated here.
    if (bombRect) {
        const Vec2 at = bombRect->AnchoredPosition();
        const Vec2 target = player->bombTriggered ? bombDefPos : bombDefPos + left;
        bombRect->SetAnchoredPosition(at + (target - at) * t);
    }
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    // Without a race handler the mode counts as OneWay, which hides both the time badge and the
    // bomb bar.
    const ZD_GamePlayHandler::Mode mode = race ? race->mode : ZD_GamePlayHandler::Mode::OneWay;
    // The image is only ever switched off here; in a TimeAttack race it is left as it is.
    if (mode != ZD_GamePlayHandler::Mode::TimeAttack && timeAttackImage && timeLeft &&
        timeLeft->Object().IsActiveSelf()) {
        timeAttackImage->Object().SetActive(false);
    }
    if (bombSlider) bombSlider->Object().SetActive(mode == ZD_GamePlayHandler::Mode::Bomb);
}

void ZD_UIGameplayPanel::OnLateUpdate() {
    if (!player) return;
    Show(score, FormatFixed(player->score, 0));
    Show(speed, FormatFixed(player->speed, 0));
    Show(distance, FormatFixed(player->distance, 2));
    Show(highSpeed, FormatFixed(player->highSpeedCurrent, 1));
    Show(oppositeDirection, FormatFixed(player->opposideDirectionCurrent, 1));
    Show(timeLeft, FormatFixed(player->timeLeft, 1));
    Show(combo, fmt::format("{}", player->combo));
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    if (bombSlider && race && race->mode == ZD_GamePlayHandler::Mode::Bomb) {
        // The bar takes the share of full health that is left.
        bombSlider->SetValueWithoutNotify(player->bombHealth / ZD_PlayerHandler::kBombFullHealth);
    }
}

}  // namespace dravelin
