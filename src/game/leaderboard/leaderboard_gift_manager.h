#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/leaderboard/leaderboard_lines.h"
#include "game/online/reply_parts.h"

namespace dravelin {

// Offers the weekly prizes that the server sends with the player's record, one at a time, claims each from the
// server and credits it. The prizes claimed this week are remembered on the device, so that one sent again is not
// paid twice. Nothing is offered or claimed without a trusted server clock, since the week of a prize comes from it.
class LeaderboardGiftManager : public Component {
public:
    static constexpr std::string_view kClaimedKeysPref = "ClaimedLeaderboardGiftKeys";
    static constexpr double kClockWaitSeconds = 5;
    static constexpr double kClockPollSeconds = 0.25;

    Ref<SceneObject> giftPanel;
    Ref<Text> title, price;
    Ref<Text> giftIcon;
    LeaderboardWinner::Sprite goldIcon, cashIcon;
    Ref<Button> claimButton;
    std::string TitleTxt = "You were #{0} on #{1} leaderboard! You win this:";

    std::optional<std::vector<LeaderboardGiftData>> giftDatas;
    std::set<std::string> claimedThisSession;
    std::optional<std::set<std::string>> claimedGiftKeys;
    bool claimInProgress = false;
    bool waitingForSafeTime = false;

    // The first one created.
    static Ref<LeaderboardGiftManager> Instance();

    void GiveRewards(const std::optional<std::vector<LeaderboardGiftData>>& gifts);
    void StartGiveGifts();
    void GiveReward();
    void ClaimReward(const LeaderboardGiftData& gift);

    bool IsGiftAlreadyClaimed(const std::string& key);
    // Credits the prize's gold or cash and saves the record; false when its amount cannot be read.
    static bool GiveLocalReward(const LeaderboardGiftData& gift);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void EnsureClaimedGiftKeysLoaded();
    void MarkGiftClaimed(const std::string& key);
    void SuccessfullyGiftClaimed(const LeaderboardGiftData& gift, const std::string& key);
    void ClaimFailed();
    void SetClaimUsable(bool usable);
    Routine WaitForSafeTimeThenGiveReward();

    static std::set<std::string> StoredKeys(const std::string& weekKey);
    static void StoreKeys(const std::set<std::string>& keys);
    // A prize that the server granted after the screen had gone is still paid, once.
    static void CreditUnseen(const LeaderboardGiftData& gift, const std::string& key);

    static inline Ref<LeaderboardGiftManager> instance_;
};

}  // namespace dravelin
