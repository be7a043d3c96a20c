#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/race/player_handler.h"

namespace dravelin {

// The results of a run, a second of real time after it ends: score, distance, near misses, overspeed and
// opposite-direction time with the money of each, their sum, and a rewarded video that pays the run once more.
class ZD_UIGameOverPanel : public Component {
public:
    static constexpr float kShowDelaySeconds = 1;

    Ref<SceneObject> content;
    Ref<Text> totalScore, totalMoney, totalDistance, totalNearMiss, totalOverspeed, totalOppositeDirection;
    Ref<Text> totalDistanceMoney, totalNearMissMoney, totalOverspeedMoney, totalOppositeDirectionMoney;
    Ref<Text> winOrLoseText, adBonusText;
    Ref<Button> adsButton;
    Ref<SceneObject> restartButton;

    Ref<ZD_PlayerHandler> playerInfo;
    RaceEarnings playerScores{};

    void WatchADSButton();
    // The reward of the video: the run's earnings a second time.
    void Bonus();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayerDied(ZD_PlayerHandler& player, const RaceEarnings& earnings);
    void NetworkPlayerWon(ZD_PlayerHandler& winner);
    Routine ShowDelayed(Ref<ZD_PlayerHandler> player, RaceEarnings earnings);
    void Show(ZD_PlayerHandler& player, const RaceEarnings& earnings);

    bool bonusPaid_ = false;
};

}  // namespace dravelin
