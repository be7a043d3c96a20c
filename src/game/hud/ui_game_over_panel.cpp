/*
 * Fills and shows the results after the player dies, and pays the run's earnings again for a
 * rewarded video. The death event starts a delayed routine, which stores the player and earnings
 * and writes the labels. The video's callback later pays from those stored earnings. Win or lose
 * text arrives separately through the network event.
 */
#include "game/hud/ui_game_over_panel.h"

#include <cmath>
#include <numeric>

#include "engine/core/text.h"
#include "engine/prefs/preference_store.h"
#include "game/race/race_hooks.h"
#include "game/record/database.h"

namespace dravelin {
namespace {

void Write(const Ref<Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

std::int64_t Sum(const RaceEarnings& earnings) {
    // The 64-bit start value makes the whole addition 64-bit, so large int earnings do not
    // overflow the sum.
    return std::accumulate(earnings.begin(), earnings.end(), std::int64_t{0});
}

// As the end of the run credits them: one write each, then a save.
void Credit(const RaceEarnings& earnings) {
    Database& record = Database::Instance();
    for (const int earning : earnings) record.AddCash(earning);
    record.Save(true);
}

}  // namespace

void ZD_UIGameOverPanel::OnEnable() {
    ZD_GamePlayHandler::OnPlayerDied.Subscribe(this, &ZD_UIGameOverPanel::PlayerDied);
    RaceHooks::networkPlayerWon.Subscribe(this, &ZD_UIGameOverPanel::NetworkPlayerWon);
}

void ZD_UIGameOverPanel::OnDisable() {
    ZD_GamePlayHandler::OnPlayerDied.Unsubscribe(this);
    RaceHooks::networkPlayerWon.Unsubscribe(this);
    if (adsButton) adsButton->interactable = true;
}

void ZD_UIGameOverPanel::PlayerDied(ZD_PlayerHandler& player, const RaceEarnings& earnings) {
    // The routine takes its parameters by value, because the event's references may be gone when
    // the delay ends.
    StartRoutine(ShowDelayed(player, earnings));
}

// Real time, so also while the finish has stopped the clock.
Routine ZD_UIGameOverPanel::ShowDelayed(Ref<ZD_PlayerHandler> player, RaceEarnings earnings) {
    co_await RealSeconds(kShowDelaySeconds);
    // If the player object has gone during the wait, no results are shown.
    if (player) Show(*player, earnings);
}

void ZD_UIGameOverPanel::Show(ZD_PlayerHandler& player, const RaceEarnings& earnings) {
    playerInfo = player;
    playerScores = earnings;
    if (content) content->SetActive(true);
    // Rounded down, so a score of 1234.9 reads 1234.
    Write(totalScore, FormatFixed(std::floor(player.score), 0));
    Write(totalDistance, FormatFixed(player.distance, 2));
    Write(totalNearMiss, FormatFixed(player.nearMisses, 0));
    Write(totalOverspeed, FormatFixed(player.highSpeedTotal, 1));
    Write(totalOppositeDirection, FormatFixed(player.opposideDirectionTotal, 1));
    // The order of the earnings is fixed: distance, near misses, overspeed, opposite direction.
    Write(totalDistanceMoney, FormatFixed(earnings[0], 0));
    Write(totalNearMissMoney, FormatFixed(earnings[1], 0));
    Write(totalOverspeedMoney, FormatFixed(earnings[2], 0));
    Write(totalOppositeDirectionMoney, FormatFixed(earnings[3], 0));
    Write(totalMoney, std::to_string(Sum(earnings)));
    Write(adBonusText, "0");
    // Sent once the content is active and the labels are written, so receivers meet the final
    // texts.
    Object().BroadcastMessage("Animate");
    Object().BroadcastMessage("GetNumber");
    // A missing preference reads as 0, so restart is hidden only for a stored 1.
    if (restartButton) restartButton->SetActive(PlainPrefs().GetInt("Multiplayer", 0) != 1);
}

void ZD_UIGameOverPanel::NetworkPlayerWon(ZD_PlayerHandler& winner) {
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    // Without a gameplay handler the result reads as a loss.
    const bool won = race && race->player.Get() == &winner;
    Write(winOrLoseText, won ? "Win!" : "Lose!");
}

void ZD_UIGameOverPanel::WatchADSButton() {
    if (!RaceHooks::showRewardedVideo || bonusPaid_) return;
    // The reward is the player's even when the panel has gone by the time it arrives.
    RaceHooks::showRewardedVideo([panel = Ref<ZD_UIGameOverPanel>(this), earnings = playerScores] {
        // The callback holds its own copy of the earnings, so it can still credit them when the
        // panel reference is empty.
        if (panel) {
            panel->Bonus();
        } else {
            Credit(earnings);
        }
    });
}

void ZD_UIGameOverPanel::Bonus() {
    // Once a results screen, however often a reward arrives.
    if (bonusPaid_) return;
    bonusPaid_ = true;
    if (adsButton) adsButton->interactable = false;
    const std::int64_t sum = Sum(playerScores);
    // With earnings of 300 the total reads 600 and the bonus 300, while the credit below adds just
    // the extra 300.
    Write(totalMoney, std::to_string(2 * sum));
    Write(adBonusText, std::to_string(sum));
    Credit(playerScores);
}

}  // namespace dravelin
