/*
 * Runs the ad service against a fake view and checks when an ad shows, when the game goes on and
 * when a reward is paid. A test raises KQEvents::ShowHideEvents with a callback, the view records
 * what is up and keeps the close action, and the test taps it or lets time run. For an
 * interstitial the callback means going on, so it comes even without an ad; for a rewarded video
 * it is the payment, so it comes only when the video has run to its end. The last tests take the
 * same path through RaceHooks.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "game/ads/ad_banner_manager.h"
#include "game/ads/ad_hooks.h"
#include "game/ads/ad_interstitial_manager.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ad_rewarded_video_manager.h"
#include "game/ads/kq_events.h"
#include "game/race/race_hooks.h"
#include "game/record/database.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

using Type = AdManager::AdType;

// Stands where the screens would: it keeps what is up and lets a test tap the close button.
class ScreenOfAds : public AdView {
public:
    void ShowInterstitial(const HouseAd&, Action close) override {
        fullScreen = "interstitial";
        // Kept and not run, so the ad stays up until a test taps it, as it would for a player.
        tapClose = std::move(close);
    }
    // The remaining time comes as a function, so it can be asked for again at any moment while the
    // video runs.
    void ShowRewarded(const HouseAd&, std::function<float()> left, Action close) override {
        fullScreen = "rewarded";
        secondsLeft = std::move(left);
        tapClose = std::move(close);
    }
    void ShowBanner(const HouseAd&) override { banner = true; }
    void HideBanner() override { banner = false; }
    // A tap only runs the service's close action and doesn't touch fullScreen itself, so an empty
    // string after a tap shows that the service closed the ad.
    void CloseFullScreen() override { fullScreen.clear(); }

    std::string fullScreen;
    bool banner = false;
    Action tapClose;
    std::function<float()> secondsLeft;
};

class AdsTest : public testing::Test {
protected:
    void SetUp() override {
        AdNetwork::view = screen;
        // Registered here so that the tests can load them. The first is the scene that the ads
        // treat as the main menu; the second stands for the others.
        Scenes::Register({"DaduvazIdezOvov", 1, [] {}});
        Scenes::Register({"HighwaySunny", 2, [] {}});
        SceneObject& root = SceneObject::Create("Ad Manager");
        interstitial = root.AddChild("Interstitial").Add<AdInterstitialManager>();
        rewarded = root.AddChild("Rewarded").Add<AdRewardedVideoManager>();
        banner = root.AddChild("Banner").Add<AdBannerManager>();
        AdManager& manager = root.Add<AdManager>();
        // The three managers are handed over before Init is called.
        manager.interstitialManager = interstitial;
        manager.rewardedManager = rewarded;
        manager.bannerManager = banner;
        manager.appKey = "0c4f9a2e1";
        manager.Init();
        // The extra 0.1 goes past the end of loading, so a test starts with an interstitial ready.
        RunSeconds(AdNetwork::kLoadSeconds + 0.1);
    }

    // Requests go out as an event and not as a call to a manager, so the tests also cover the way
    // from the event to the right manager.
    void Request(Type type, AdManager::Reward reward) { KQEvents::ShowHideEvents.Raise(type, true, std::move(reward)); }

    std::shared_ptr<ScreenOfAds> screen = std::make_shared<ScreenOfAds>();
    Ref<AdInterstitialManager> interstitial;
    Ref<AdRewardedVideoManager> rewarded;
    Ref<AdBannerManager> banner;
    // Counts callbacks of either kind: going on after an interstitial, or a reward.
    int paid = 0;
};

TEST_F(AdsTest, AnInterstitialLetsTheGameGoOnWhenItClosesOrAtOnceWhenNoneIsReady) {
    ASSERT_TRUE(AdManager::InterstitialAdReadyEvent());
    Request(Type::Interstitial, [this] { ++paid; });
    EXPECT_EQ(screen->fullScreen, "interstitial");
    EXPECT_EQ(paid, 0) << "the game waits for the ad";
    screen->tapClose();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(screen->fullScreen, "");

    // The next one is still loading: the game goes on at once.
    ASSERT_FALSE(AdManager::InterstitialAdReadyEvent());
    Request(Type::Interstitial, [this] { ++paid; });
    EXPECT_EQ(paid, 2);
    RunSeconds(AdNetwork::kLoadSeconds + 0.1);
    EXPECT_TRUE(AdManager::InterstitialAdReadyEvent());
}

TEST_F(AdsTest, RemovedAdsSkipInterstitialsButNotTheBanner) {
    Database::Instance().SetRemoveAds(true);
    // An ad is ready at this point, so it is the setting that skips it. The callback must still
    // run, or a player without ads would wait for one that never comes.
    Request(Type::Interstitial, [this] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(screen->fullScreen, "");

    Scenes::Load("DaduvazIdezOvov");
    // Covers the delay before the first banner and its loading, with 0.2 seconds to spare.
    RunSeconds(AdBannerManager::kFirstLoadDelay + AdNetwork::kLoadSeconds + 0.2);
    EXPECT_TRUE(screen->banner);
}

TEST_F(AdsTest, ARewardedVideoPaysOnceWhenWatchedAndNeverWhenLeftEarly) {
    Request(Type::RewardedVideo, [this] { ++paid; });
    ASSERT_EQ(screen->fullScreen, "rewarded");
    RunSeconds(AdNetwork::kRewardedSeconds / 2);
    EXPECT_GT(screen->secondsLeft(), 0);
    screen->tapClose();
    RunFrames(2);
    EXPECT_EQ(screen->fullScreen, "");
    // A whole video length after the early close shows that no countdown is left running that
    // would pay late.
    RunSeconds(AdNetwork::kRewardedSeconds);
    EXPECT_EQ(paid, 0);

    Request(Type::RewardedVideo, [this] { ++paid; });
    // The reward is counted before the tap, so it is the end of the video that pays, and the close
    // after it must not pay again.
    RunSeconds(AdNetwork::kRewardedSeconds + 0.1);
    EXPECT_EQ(screen->secondsLeft(), 0);
    EXPECT_EQ(paid, 1) << "the reward comes when the video ends";
    screen->tapClose();
    RunFrames(2);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, ARewardedVideoPaysWhileTheGameIsPaused) {
    // At a scale of 0 the game's time stands still, so the countdown has to use unscaled time or
    // the reward would never come.
    Time::SetScale(0);
    Request(Type::RewardedVideo, [this] { ++paid; });
    RunSeconds(AdNetwork::kRewardedSeconds + 0.1);
    Time::SetScale(1);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, OfTwoRewardedRequestsDuringOneVideoOnlyTheSecondIsPaid) {
    int first = 0, second = 0;
    Request(Type::RewardedVideo, [&] { ++first; });
    RunSeconds(1);
    // There is one place for a pending reward, so this request takes it over and the first
    // callback is never called.
    Request(Type::RewardedVideo, [&] { ++second; });
    RunSeconds(AdNetwork::kRewardedSeconds);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsTest, AVideoThatCannotShowDropsItsReward) {
    AdNetwork::view = nullptr;
    test::LogCapture log;
    Request(Type::RewardedVideo, [this] { ++paid; });
    RunSeconds(AdNetwork::kRewardedSeconds + 0.1);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(log.Count("REWARD VIDEO FAILED!"), 1);
    // The reward is cleared as well as left unpaid; if it stayed, a later video could pay for this
    // request.
    EXPECT_EQ(rewarded->reward, nullptr);
}

TEST_F(AdsTest, TheMainMenuResetsTheRestartCountAndShowsTheBannerWhichOtherScenesHide) {
    // Gives the first banner time to load, so from here on the scene alone decides whether it is
    // up.
    RunSeconds(AdBannerManager::kFirstLoadDelay + AdNetwork::kLoadSeconds);
    interstitial->playAgainCount = 3;
    Scenes::Load("DaduvazIdezOvov");
    RunFrames(2);
    EXPECT_EQ(interstitial->playAgainCount, 0);
    EXPECT_TRUE(screen->banner);
    Scenes::Load("HighwaySunny");
    RunFrames(2);
    EXPECT_FALSE(screen->banner);
}

// The race's restarts count on the service's own counter, which the main menu resets; its ads are the service's.
TEST_F(AdsTest, TheRaceReachesTheAdsThroughItsHooks) {
    AdHooks::Install();
    // The hook returns a reference to the manager's own counter, so what is written here shows
    // there at once.
    RaceHooks::playAgainCount() = 2;
    EXPECT_EQ(interstitial->playAgainCount, 2);
    EXPECT_TRUE(RaceHooks::interstitialReady());
    int menus = 0;
    RaceHooks::showInterstitial([&] { ++menus; });
    ASSERT_EQ(screen->fullScreen, "interstitial");
    EXPECT_EQ(menus, 0);
    screen->tapClose();
    EXPECT_EQ(menus, 1);

    RaceHooks::showRewardedVideo([this] { ++paid; });
    EXPECT_EQ(screen->fullScreen, "rewarded");
    RunSeconds(AdNetwork::kRewardedSeconds + 0.1);
    EXPECT_EQ(paid, 1);
}

// With no service to hear them, the race's buttons still lead on, and nothing pays.
TEST(AdHooks, WithoutAServiceTheRaceGoesOnAtOnce) {
    // No fixture here, so no manager exists and the requests have no listener.
    AdHooks::Install();
    int menus = 0, paid = 0;
    RaceHooks::showInterstitial([&] { ++menus; });
    EXPECT_EQ(menus, 1);
    EXPECT_FALSE(RaceHooks::interstitialReady());
    // Without a manager the hook must still give a counter that can be raised, since the race
    // counts its restarts either way.
    ++RaceHooks::playAgainCount();
    RaceHooks::showRewardedVideo([&] { ++paid; });
    // Waits a whole video length to rule out a late payment as well as an immediate one.
    RunSeconds(AdNetwork::kRewardedSeconds + 0.1);
    EXPECT_EQ(paid, 0);
}

}  // namespace
}  // namespace dravelin::test
