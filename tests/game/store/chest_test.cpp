/*
 * Plays through the free chest and the video chest: opening one pays a gift from its table, stores
 * the time of the grant and starts an eight-hour cooldown. Two clocks are at work, the device's
 * Clock and the server time behind SafeDateTime, and tests move them together or apart to show
 * which one decides. The video chest pays through a reward callback, which the fixture catches so
 * that a test chooses when the video has been watched. Gains are measured as one number that joins
 * gold and cash.
 */
#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "game/account/safe_date_time.h"
#include "game/ads/kq_events.h"
#include "game/record/database.h"
#include "game/store/gift_system.h"
#include "game/store/iap_chest.h"
#include "support/harness.h"

namespace dravelin {
namespace {

constexpr double kEightHours = 8 * 3600;

// Both chests of the store page with their countdowns, and the gift panel; the server clock agrees with the device.
class Chests : public ::testing::Test {
protected:
    void SetUp() override {
        SafeDateTime::SetServerTime(Clock::UtcNow());
        // The reward is kept instead of run, so calling video() later plays the part of a video
        // watched to its end. Other kinds of ad are ignored.
        KQEvents::ShowHideEvents.Subscribe([this](AdManager::AdType type, bool, AdManager::Reward reward) {
            if (type == AdManager::AdType::RewardedVideo) video = std::move(reward);
        });
        page = &SceneObject::Create("Store");
        SceneObject& gifts = page->AddChild("Gifts");
        GiftSystem& system = gifts.Add<GiftSystem>();
        panel = &gifts.Add<GiftShowPanel>();
        system.giftShowPanel = panel;
        // The loop takes the addresses of the three fields, so each is pointed at a new, hidden
        // object of its own.
        for (auto* field : {&panel->giftShowPanel, &panel->giftGoldPanel, &panel->giftCashPanel}) {
            *field = &gifts.AddChild("Part");
            (*field)->SetActive(false);
        }
        panel->giftAmountText = &gifts.AddChild("Amount").Add<Text>();
        free = &MakeChest(IAPChestType::Free);
        video = nullptr;
        ads = &MakeChest(IAPChestType::ADS);
        test::RunSeconds(0.2);
    }

    IAPChest& MakeChest(IAPChestType type) {
        SceneObject& object = page->AddChild(type == IAPChestType::Free ? "Free Chest" : "Video Chest");
        IAPChest& chest = object.Add<IAPChest>();
        // The type and the widgets are set before any frame runs, so the chest's first update
        // already sees them.
        chest.chestType = type;
        chest.chestButton = &object.Add<Button>();
        chest.remainingChestTimeText = &object.AddChild("Countdown").Add<Text>();
        return chest;
    }

    // Gold counts in millions and cash in units, so a gain of 35 gold reads as 35000000 and one of
    // 8000 cash as 8000. Gains in the two currencies stay apart as long as the cash part is below
    // a million. The LL makes the product 64 bits wide; an int would overflow from 2148 gold.
    static long long Wealth() {
        const Database& record = Database::Instance();
        return record.Gold().Value() * 1000000LL + record.Cash().Value();
    }

    // The gift is drawn from a table, so a test cannot expect one amount; it asks whether the gain
    // matches some entry for this type of chest.
    static bool IsTableGift(IAPChestType type, long long gained) {
        const auto& gifts = ChestGiftInfo::GiftInfo().at(type);
        return std::any_of(gifts.begin(), gifts.end(), [&](const ChestGiftInfo::Gift& gift) {
            return gained == gift.giftGoldAmount * 1000000LL + gift.giftCashAmount;
        });
    }

    void Reopen(IAPChest& chest) {
        chest.Object().SetActive(false);
        chest.Object().SetActive(true);
        // The first refresh asks the trusted clock, the second shows its verdict.
        test::RunSeconds(0.7);
    }

    SceneObject* page = nullptr;
    GiftShowPanel* panel = nullptr;
    IAPChest* free = nullptr;
    IAPChest* ads = nullptr;
    AdManager::Reward video;
    // Each upload that the chests ask for; with no player signed in, it goes no further.
    int Uploads() const { return log.Count("SaveUserData()"); }
    // As a member, the capture starts before SetUp runs, so Uploads counts from the very beginning
    // of the test.
    test::LogCapture log;
};

TEST_F(Chests, AFreshRecordOpensEachChestOnceAndCountsDownEightHours) {
    EXPECT_TRUE(free->chestButton->interactable);
    EXPECT_TRUE(ads->chestButton->interactable);
    Database& record = Database::Instance();
    const int version = record.LocalKayitVersiyon();
    const long long before = Wealth();

    free->UseChest();
    EXPECT_TRUE(IsTableGift(IAPChestType::Free, Wealth() - before));
    EXPECT_EQ(record.LocalKayitVersiyon(), version + 3) << "the gift, the opening and the grant time are each saved";
    EXPECT_EQ(Uploads(), 3);
    // No frame has run since the opening, so the clock has not moved and the times can be compared
    // exactly. This check has to stay ahead of the RunSeconds below.
    EXPECT_EQ(record.LastGiveFreeChestDatetime(), SafeDateTime::UtcNow());
    EXPECT_TRUE(panel->giftShowPanel->IsActiveSelf());
    test::RunSeconds(0.5);
    EXPECT_FALSE(free->chestButton->interactable);
    EXPECT_EQ(free->remainingChestTimeText->text, "08:00:00");

    const long long opened = Wealth();
    free->UseChest();
    EXPECT_EQ(Wealth(), opened) << "a second opening within the cooldown gives nothing";

    Clock::Advance(kEightHours);
    // Moving the device clock leaves the server time behind, so it is set again to keep the two in
    // agreement.
    SafeDateTime::SetServerTime(Clock::UtcNow());
    test::RunSeconds(1);
    EXPECT_TRUE(free->chestButton->interactable) << "the trusted clock agrees that the cooldown has passed";
    free->UseChest();
    EXPECT_NE(Wealth(), opened);
}

TEST_F(Chests, TheVideoChestHasTwoSlotsAndTheOlderFreesFirst) {
    const long long before = Wealth();
    ads->WatchADS();
    // Stops the test here if no video was asked for, before an empty reward is called.
    ASSERT_TRUE(video);
    video();
    const long long once = Wealth();
    EXPECT_TRUE(IsTableGift(IAPChestType::ADS, once - before));
    const DateTime first = SafeDateTime::UtcNow();

    Clock::Advance(60);
    SafeDateTime::SetServerTime(Clock::UtcNow());
    Reopen(*ads);
    EXPECT_TRUE(ads->chestButton->interactable) << "the other slot is still free";
    ads->WatchADS();
    video();
    const long long twice = Wealth();
    EXPECT_NE(twice, once);
    const std::vector<DateTime> slots = Database::Instance().LastGiveADSChestDatetime();
    ASSERT_EQ(slots.size(), 2u);
    // The smaller of the two is taken because the test does not depend on which slot was filled
    // first.
    EXPECT_EQ(std::min(slots[0], slots[1]), first);

    Reopen(*ads);
    EXPECT_FALSE(ads->chestButton->interactable);
    // The 60 seconds advanced and the two waits in Reopen account for the time gone since the
    // first grant.
    EXPECT_EQ(ads->remainingChestTimeText->text, "07:58:59") << "the older slot plus eight hours, 61 s on";
    // This ends the cooldown of the older slot. The newer one was filled about a minute later and
    // is still waiting, so one free slot is enough to open the chest.
    Clock::Advance(kEightHours - 61);
    SafeDateTime::SetServerTime(Clock::UtcNow());
    Reopen(*ads);
    EXPECT_TRUE(ads->chestButton->interactable);
}

TEST_F(Chests, NothingIsGivenWithoutATrustedClockOrAGrantedVideo) {
    const long long before = Wealth();
    ads->WatchADS();
    EXPECT_EQ(Wealth(), before) << "the video has not granted its reward";

    // From here the server time does not count as known. The opening must then neither pay nor
    // store a grant time, or the player would lose eight hours for nothing. Setting the server
    // time again restores trust.
    SafeDateTime::SetSuccess(false);
    free->UseChest();
    EXPECT_EQ(Wealth(), before);
    EXPECT_EQ(Database::Instance().LastGiveFreeChestDatetime(), DateTime());
    SafeDateTime::SetServerTime(Clock::UtcNow());
    free->UseChest();
    EXPECT_NE(Wealth(), before) << "the player may try again once the clock is trusted";
}

TEST_F(Chests, AVideoRewardIsPaidEvenWhenTheStoreHasGone) {
    ads->WatchADS();
    // After this the fixture's pointers to the page, the panel and the chests lead nowhere, so the
    // rest of the test uses the caught reward and the record alone.
    page->Destroy();
    test::RunFrames(2);
    const long long before = Wealth();
    video();
    EXPECT_TRUE(IsTableGift(IAPChestType::ADS, Wealth() - before));
    const std::vector<DateTime> slots = Database::Instance().LastGiveADSChestDatetime();
    // One slot was filled and the other still holds its early default, so the larger value is the
    // new grant.
    EXPECT_EQ(std::max(slots[0], slots[1]), SafeDateTime::UtcNow());
}

TEST_F(Chests, TheCountdownShowsOnlyTheHoursPartOfAServerClockAhead) {
    SafeDateTime::SetServerTime(Clock::UtcNow().AddDays(2));
    // The grant is stamped with the server's time, so by the device's clock the cooldown ends in 2
    // days and 8 hours. The text shows 08 and not 56.
    free->UseChest();
    test::RunSeconds(0.5);
    EXPECT_EQ(free->remainingChestTimeText->text, "08:00:00");
}

// With the device's clock an hour ahead, its count ends first; the card then counts by the server's clock, which
// decides, rather than stand at its last second.
TEST_F(Chests, ADeviceClockAheadOfTheServersHandsTheCountToTheServer) {
    const DateTime server = Clock::UtcNow().AddSeconds(-3600);
    SafeDateTime::SetServerTime(server);
    free->UseChest();
    test::RunSeconds(0.5);
    // The grant carries the server's time. Its end lies eight hours after that, which is seven
    // hours away for a device that runs an hour ahead.
    EXPECT_EQ(free->remainingChestTimeText->text, "07:00:00");
    // Both clocks move by 7 hours and 10 seconds. The device is now 10 seconds past the end, while
    // the server still has 59 minutes and 50 seconds to go, and the button has to stay shut.
    Clock::Advance(7 * 3600 + 10);
    SafeDateTime::SetServerTime(server.AddSeconds(7 * 3600 + 10));
    test::RunSeconds(1);
    EXPECT_EQ(free->remainingChestTimeText->text, "00:59:50");
    EXPECT_FALSE(free->chestButton->interactable);
    // The server's time alone is moved past the end here, which is enough to open the chest.
    SafeDateTime::SetServerTime(server.AddSeconds(kEightHours + 1));
    test::RunSeconds(1);
    EXPECT_TRUE(free->chestButton->interactable);
}

TEST(GiftPanel, ShowsTheAmountWithTheCurrencyThatIsGiven) {
    SceneObject& root = SceneObject::Create("Gift");
    GiftShowPanel& panel = root.Add<GiftShowPanel>();
    panel.giftShowPanel = &root.AddChild("Panel");
    panel.giftGoldPanel = &root.AddChild("Gold");
    panel.giftCashPanel = &root.AddChild("Cash");
    panel.giftAmountText = &root.AddChild("Amount").Add<Text>();
    // The gift lists its type, then the gold, then the cash. The second call reuses the same
    // panel, so it also has to hide the gold part that the first one showed.
    panel.ShowPanel({GiftType::Gold, 35, 0});
    EXPECT_EQ(panel.giftAmountText->text, "35");
    EXPECT_TRUE(panel.giftGoldPanel->IsActiveSelf());
    EXPECT_FALSE(panel.giftCashPanel->IsActiveSelf());
    panel.ShowPanel({GiftType::Cash, 0, 8000});
    // Amounts of a thousand or more are shown with a comma between the groups.
    EXPECT_EQ(panel.giftAmountText->text, "8,000");
    EXPECT_FALSE(panel.giftGoldPanel->IsActiveSelf());
    EXPECT_TRUE(panel.giftCashPanel->IsActiveSelf());
}

}  // namespace
}  // namespace dravelin
