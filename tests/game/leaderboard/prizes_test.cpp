/*
 * Checks how a weekly prize is named, validated, offered, claimed and paid. The first test calls
 * the key and amount helpers directly. The others hand prizes to the popup's manager, press its
 * button, answer the queued claim and then read the balance and the stored list of claimed keys. A
 * prize counts as already paid when its key, which begins with the week, is in that list, so the
 * outcome depends on the server time that the fixture sets.
 */
#include <deque>

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "game/account/safe_date_time.h"
#include "game/leaderboard/board_requests.h"
#include "game/leaderboard/gift_keys.h"
#include "game/leaderboard/leaderboard_gift_manager.h"
#include "game/record/database.h"
#include "game/record/tavrin_prefs.h"
#include "support/harness.h"

namespace dravelin {
namespace {

// Type and value stay text, as the server sends them, so a test can pass an unknown type or an
// amount that is no number.
LeaderboardGiftData Prize(const char* mood, int ranking, const char* type, const char* value) {
    LeaderboardGiftData gift;
    gift.mood = mood;
    gift.ranking = ranking;
    gift.type = type;
    gift.value = value;
    return gift;
}

Response Status(int status) {
    Response reply;
    reply.Status = status;
    return reply;
}

TEST(GiftKeys, NameThePrizeByItsWeekAndReadAmountsAsSent) {
    // 12 February 2025 is a Wednesday in the seventh week. The key joins week, mood, ranking, type
    // and value with colons and keeps the value as it was sent.
    const DateTime february = DateTime::FromFields({2025, 2, 12, 9, 0, 0});
    EXPECT_EQ(GiftKeys::GiftKey(Prize("OneWay", 1, "Gold", "100"), GiftKeys::WeekKey(february)),
              "2025:W7:OneWay:1:Gold:100");
    EXPECT_EQ(GiftKeys::GiftKey(Prize("OneWay", 1, "Gold", "100"), ""), "") << "no week without a trusted clock";
    struct Week {
        DateTime::Fields date;
        const char* key;
    };
    // The year is that of the date itself, even where the week began in the year before: Friday 1
    // January 2027 gives "2027:W53". 4 and 5 January 2026 are a Sunday and a Monday, which shows
    // that a new week starts on Monday.
    for (const Week& week : {Week{{2024, 12, 31}, "2024:W53"}, Week{{2027, 1, 1}, "2027:W53"},
                             Week{{2026, 1, 5}, "2026:W2"}, Week{{2026, 1, 4}, "2026:W1"}}) {
        EXPECT_EQ(GiftKeys::WeekKey(DateTime::FromFields(week.date)), week.key);
    }

    // Thousands commas and outer spaces are ignored. An empty text counts as 0, while text that is
    // no number, or a number too large to hold, gives no value at all.
    EXPECT_EQ(GiftKeys::TryParseGiftAmount("1,500"), 1500);
    EXPECT_EQ(GiftKeys::TryParseGiftAmount(" 75 "), 75);
    EXPECT_EQ(GiftKeys::TryParseGiftAmount(""), 0);
    EXPECT_EQ(GiftKeys::TryParseGiftAmount("many"), std::nullopt);
    EXPECT_EQ(GiftKeys::TryParseGiftAmount("99999999999"), std::nullopt);
    EXPECT_TRUE(GiftKeys::IsGiftValid(Prize("Bomb", 2, "cash", "1,500")));
    // Each of these breaks one rule: an unknown type, a zero amount, a blank mood and a negative
    // amount.
    for (const LeaderboardGiftData& bad : {Prize("OneWay", 1, "Gem", "10"), Prize("OneWay", 1, "Gold", "0"),
                                           Prize(" ", 1, "Gold", "10"), Prize("OneWay", 1, "Gold", "-5")}) {
        EXPECT_FALSE(GiftKeys::IsGiftValid(bad)) << bad.type << " " << bad.value;
    }
}

// The prize popup; the server's answers to each claim wait until the test gives them.
class Prizes : public ::testing::Test {
protected:
    void SetUp() override {
        // Keys can be made only with a trusted clock, so the time is set before any prize is
        // given.
        SafeDateTime::SetServerTime(DateTime::FromFields({2025, 2, 12, 9, 0, 0}));
        BoardRequests::claimReward = [this](const ClaimLeaderboardGift& request) {
            // The mood is kept with the promise to show which prize a claim was for.
            claims.emplace_back(request.mood, Promise<Response>());
            return claims.back().second;
        };
        SceneObject& root = SceneObject::Create("Prize");
        manager = &root.Add<LeaderboardGiftManager>();
        manager->giftPanel = &root.AddChild("Panel");
        // The panel starts hidden, so finding it active later proves that a prize was offered.
        manager->giftPanel->SetActive(false);
        manager->title = &root.AddChild("Title").Add<Text>();
        manager->price = &root.AddChild("Price").Add<Text>();
        manager->giftIcon = &root.AddChild("Icon").Add<Text>();
        manager->goldIcon = {"G", kWhite};
        manager->cashIcon = {"C", kWhite};
        manager->claimButton = &root.AddChild("Claim").Add<Button>();
        test::RunFrames(1);
    }

    // Raises the click event itself, which lets a test press again while a claim is still
    // unanswered.
    void Press() { manager->claimButton->onClick.Invoke(); }

    LeaderboardGiftManager* manager = nullptr;
    std::deque<std::pair<std::string, Promise<Response>>> claims;
};

TEST_F(Prizes, InvalidPrizesAreSkippedAndTheFirstValidOneIsOffered) {
    manager->GiveRewards(std::vector{Prize("OneWay", 1, "Gem", "10"), Prize("OneWay", 1, "Gold", "0"),
                                     Prize("Bomb", 2, "Cash", "50000")});
    EXPECT_TRUE(manager->giftPanel->IsActiveSelf());
    EXPECT_EQ(manager->title->text, "You were #2 on #SpeedBomb leaderboard! You win this:");
    EXPECT_EQ(manager->price->text, "50000");
    EXPECT_EQ(manager->giftIcon->text, "C");
    // The two invalid prizes are dropped from the list, not just passed over, so they cannot turn
    // up after the valid one.
    EXPECT_EQ(manager->giftDatas->size(), 1u);
}

TEST_F(Prizes, AClaimIsSentOnceCreditedOnceAndItsTwinsGoWithIt) {
    Database& record = Database::Instance();
    // The cash is set to a known sum, and the record's version is read after that, so only the
    // claim's own change is counted.
    record.SetCash(1000);
    const int version = record.LocalKayitVersiyon();
    // The first two prizes are equal in every field and so share one key; the third must outlive
    // them.
    manager->GiveRewards(std::vector{Prize("TwoWay", 4, "Cash", "1,500"), Prize("TwoWay", 4, "Cash", "1,500"),
                                     Prize("OneWay", 1, "Gold", "100")});
    Press();
    Press();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].first, "TwoWay");
    EXPECT_FALSE(manager->claimButton->interactable);

    claims[0].second.Resolve(Status(1));
    // "1,500" is paid as 1500 on top of 1000, and the version below rises by one for the whole
    // payment.
    EXPECT_EQ(record.Cash().Value(), 2500);
    EXPECT_EQ(record.LocalKayitVersiyon(), version + 1);
    ASSERT_EQ(manager->giftDatas->size(), 1u) << "both copies of the claimed prize are gone";
    EXPECT_EQ(manager->giftDatas->front().mood, "OneWay");
    EXPECT_TRUE(manager->giftPanel->IsActiveSelf()) << "the next prize is offered";
    EXPECT_TRUE(manager->claimButton->interactable);
    // The stored key keeps the comma of the amount, because it is built from the text and not from
    // the parsed number.
    EXPECT_EQ(TavrinPrefs::GetString(LeaderboardGiftManager::kClaimedKeysPref), "2025:W7:TwoWay:4:Cash:1,500");

    manager->GiveRewards(std::vector{Prize("TwoWay", 4, "Cash", "1,500")});
    EXPECT_TRUE(manager->giftDatas->empty()) << "the same prize sent again this week is dropped";
}

TEST_F(Prizes, ARefusedOrLostClaimLeavesThePrizeToTryAgain) {
    // The record is shared by the whole process, so the test compares with the balance it finds
    // and does not assume one.
    const int gold = Database::Instance().Gold();
    manager->GiveRewards(std::vector{Prize("OneWay", 3, "Gold", "50")});
    Press();
    // Status 0 is a refusal by the server, and the rejection further down is a lost connection.
    // That `claims[1]` exists shows that the button sends again after the first failure.
    claims[0].second.Resolve(Status(0));
    EXPECT_TRUE(manager->giftPanel->IsActiveSelf());
    EXPECT_TRUE(manager->claimButton->interactable);
    Press();
    claims[1].second.Reject(std::runtime_error("no socket"));
    EXPECT_TRUE(manager->claimButton->interactable);
    EXPECT_EQ(Database::Instance().Gold().Value(), gold) << "nothing was paid";
}

TEST_F(Prizes, APrizeConfirmedAfterThePopupHasGoneIsStillPaidOnce) {
    const int gold = Database::Instance().Gold();
    manager->GiveRewards(std::vector{Prize("OneWay", 1, "Gold", "100")});
    Press();
    manager->Object().Destroy();
    // The frame lets the destruction finish before the answer arrives, so the payment cannot rely
    // on the popup still being there.
    test::RunFrames(1);
    claims[0].second.Resolve(Status(1));
    EXPECT_EQ(Database::Instance().Gold().Value(), gold + 100);

    // These popups get only a panel and a button. Title, price and icon stay unset, so offering a
    // prize has to work without them.
    auto popup = [](const char* name) -> LeaderboardGiftManager& {
        SceneObject& again = SceneObject::Create(name);
        LeaderboardGiftManager& next = again.Add<LeaderboardGiftManager>();
        next.giftPanel = &again.AddChild("Panel");
        next.giftPanel->SetActive(false);
        next.claimButton = &again.AddChild("Claim").Add<Button>();
        test::RunFrames(1);
        return next;
    };
    LeaderboardGiftManager& next = popup("Prize Again");
    next.GiveRewards(std::vector{Prize("OneWay", 1, "Gold", "100")});
    EXPECT_FALSE(next.giftPanel->IsActiveSelf()) << "the stored key says it was paid";

    // The menu comes again while a claim is on its way: the new popup, which has read the stored keys, hears of it.
    next.GiveRewards(std::vector{Prize("TwoWay", 3, "Cash", "500")});
    next.claimButton->onClick.Invoke();
    next.Object().Destroy();
    test::RunFrames(1);
    LeaderboardGiftManager& third = popup("Prize Third");
    // The third popup is put to use before the second claim is confirmed, so the stored keys it
    // starts from cannot contain that prize.
    third.GiveRewards(std::vector{Prize("Bomb", 1, "Gold", "5")});
    // The panel is hidden by hand, so that it would become active again only if the next call
    // offered something.
    third.giftPanel->SetActive(false);
    claims[1].second.Resolve(Status(1));
    third.GiveRewards(std::vector{Prize("TwoWay", 3, "Cash", "500")});
    EXPECT_FALSE(third.giftPanel->IsActiveSelf()) << "the prize confirmed meanwhile is not offered again";
    // The list already holds the gold prize paid earlier in this test, so the new key is searched
    // for within it.
    EXPECT_NE(TavrinPrefs::GetString(LeaderboardGiftManager::kClaimedKeysPref).find("TwoWay:3:Cash:500"),
              std::string::npos);
}

TEST_F(Prizes, OnlyThisWeeksKeysAreKept) {
    // One key is from the week before, one is from this week, and the closing bar leaves an empty
    // entry. The popup has already had its first frame, so the keys must still be picked up when
    // prizes are given.
    TavrinPrefs::SetString(LeaderboardGiftManager::kClaimedKeysPref,
                           "2025:W6:OneWay:1:Gold:100|2025:W7:Bomb:2:Gold:75|");
    manager->GiveRewards(std::vector{Prize("OneWay", 1, "Gold", "100"), Prize("Bomb", 2, "Gold", "75")});
    EXPECT_EQ(manager->price->text, "100") << "last week's key does not stop this week's prize";
    Press();
    claims[0].second.Resolve(Status(1));
    // Storing the new key also drops the W6 key and the empty entry; the kept key comes first and
    // the new one is added at the end.
    EXPECT_EQ(TavrinPrefs::GetString(LeaderboardGiftManager::kClaimedKeysPref),
              "2025:W7:Bomb:2:Gold:75|2025:W7:OneWay:1:Gold:100");
    EXPECT_FALSE(manager->giftPanel->IsActiveSelf()) << "this week's stored prize is not offered";
}

TEST_F(Prizes, NothingIsOfferedWithoutATrustedClock) {
    test::LogCapture log;
    // The fixture has made the clock trusted, so that is taken back before the prizes are given.
    SafeDateTime::SetSuccess(false);
    manager->GiveRewards(std::vector{Prize("OneWay", 1, "Gold", "100")});
    EXPECT_FALSE(manager->giftPanel->IsActiveSelf());
    EXPECT_TRUE(manager->waitingForSafeTime);
    // Six seconds are enough for the wait to give up; the count of one shows that the message is
    // not repeated on each check.
    test::RunSeconds(6);
    EXPECT_FALSE(manager->giftPanel->IsActiveSelf());
    EXPECT_EQ(log.Count("Leaderboard gift blocked"), 1);

    // The wait has to be started again after giving up. The prize was not discarded meanwhile,
    // since nobody gives it a second time.
    manager->StartGiveGifts();
    SafeDateTime::SetServerTime(DateTime::FromFields({2025, 2, 12, 9, 0, 0}));
    test::RunSeconds(0.5);
    EXPECT_TRUE(manager->giftPanel->IsActiveSelf()) << "the wait ends once the clock is trusted";
}

}  // namespace
}  // namespace dravelin
