/*
 * Plays house ads through the installed view and reports their stages through static events.
 * Interstitials and banners are loaded before they can be shown, with a timed routine setting
 * their ready flag; rewarded videos need only a view. Interstitials and rewarded videos share
 * fullScreenUp_, so that one full-screen ad is up at a time, while the banner has flags of its
 * own.
 */
#include "services/ads/ad_network.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

constexpr int kNoViewCode = 509;
constexpr int kBusyCode = 510;

}  // namespace

AdNetwork& AdNetwork::Instance() {
    static Ref<AdNetwork> instance;
    if (!instance) {
        SceneObject& object = SceneObject::Create("Ad Network");
        object.SurviveSceneLoads();
        instance = object.Add<AdNetwork>();
    }
    return *instance;
}

void AdNetwork::Init(const std::string& appKey) {
    initialized_ = true;
    Log::Info("House ads start for application {}", appKey);
}

void AdNetwork::ValidateIntegration() const {
    if (!view) Log::Warning("House ads have no view to show them in");
    if (!nextAd) Log::Warning("House ads have no offers to show");
}

HouseAd AdNetwork::MakeAd() const {
    // nextAd runs when an ad is shown, not when it is loaded; without it a fixed offer with no
    // picture takes its place.
    return nextAd ? nextAd() : HouseAd{"DRAVELIN", "New cars are waiting in the showroom", nullptr};
}

void AdNetwork::LoadInterstitial() {
    // A request while one is loading or ready is dropped without an event, so one load gives one
    // InterstitialReady.
    if (interstitialReady_ || interstitialLoading_) return;
    if (!view) {
        InterstitialLoadFailed.Raise({"no ad view is installed", kNoViewCode});
        return;
    }
    interstitialLoading_ = true;
    StartRoutine(LoadInterstitialAfterDelay());
}

Routine AdNetwork::LoadInterstitialAfterDelay() {
    co_await RealSeconds(kLoadSeconds);
    interstitialLoading_ = false;
    interstitialReady_ = true;
    InterstitialReady.Raise();
}

void AdNetwork::ShowInterstitial() {
    if (!interstitialReady_ || !view || FullScreenBusy()) {
        InterstitialShowFailed.Raise({"no interstitial is ready", kBusyCode});
        return;
    }
    // One load serves one showing. Clearing the flag before the events lets a handler of them
    // start the next load.
    interstitialReady_ = false;
    fullScreenUp_ = true;
    InterstitialOpened.Raise();
    view->ShowInterstitial(MakeAd(), [self = Ref<AdNetwork>(this)] {
        if (!self || !self->fullScreenUp_) return;
        self->fullScreenUp_ = false;
        if (view) view->CloseFullScreen();
        InterstitialClosed.Raise();
    });
    InterstitialShowSucceeded.Raise();
}

void AdNetwork::ShowRewardedVideo() {
    if (!view) {
        RewardedShowFailed.Raise({"no video is available", kNoViewCode});
        return;
    }
    // A second request while a video runs leaves that video running; the one that asked last is paid when it ends.
    if (FullScreenBusy()) return;
    fullScreenUp_ = true;
    // RunRewarded waits on this flag and on rewardedEnd_, so both are set before it starts; a flag
    // left true by the last video would end this one unpaid.
    rewardedClosed_ = false;
    rewardedEnd_ = Time::RealNow() + kRewardedSeconds;
    RewardedOpened.Raise();
    const Ref<AdNetwork> self(this);
    view->ShowRewarded(
        MakeAd(), [self] { return self ? static_cast<float>(std::max(0.0, self->rewardedEnd_ - Time::RealNow())) : 0; },
        [self] {
            if (self) self->rewardedClosed_ = true;
        });
    RewardedStarted.Raise();
    StartRoutine(RunRewarded());
}

// Real time, so that a video pays while the race is paused beneath it.
Routine AdNetwork::RunRewarded() {
    co_await Until([this] { return rewardedClosed_ || Time::RealNow() >= rewardedEnd_; });
    // Leaving early, say after 3 of the 5 seconds, skips the reward. Otherwise it is paid when the
    // time is up, and the ad stays until the player closes it.
    if (!rewardedClosed_) {
        RewardedEnded.Raise();
        RewardedRewarded.Raise();
        co_await Until([this] { return rewardedClosed_; });
    }
    // Cleared before RewardedClosed, so that a handler of that event can show another full-screen
    // ad.
    fullScreenUp_ = false;
    if (view) view->CloseFullScreen();
    RewardedClosed.Raise();
}

void AdNetwork::LoadBanner() {
    if (!view) {
        BannerLoadFailed.Raise({"no ad view is installed", kNoViewCode});
        return;
    }
    StartRoutine(LoadBannerAfterDelay());
}

Routine AdNetwork::LoadBannerAfterDelay() {
    co_await RealSeconds(kLoadSeconds);
    bannerLoaded_ = true;
    BannerLoaded.Raise();
}

void AdNetwork::DisplayBanner() {
    if (!bannerLoaded_ || !view) return;
    if (!bannerShown_) view->ShowBanner(MakeAd());
    bannerShown_ = true;
}

// bannerLoaded_ stays true, so DisplayBanner can bring the banner back without another load;
// DestroyBanner clears that flag as well.
void AdNetwork::HideBanner() {
    if (bannerShown_ && view) view->HideBanner();
    bannerShown_ = false;
}

void AdNetwork::DestroyBanner() {
    HideBanner();
    bannerLoaded_ = false;
}

}  // namespace dravelin
