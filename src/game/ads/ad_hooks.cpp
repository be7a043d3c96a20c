/*
 * Fills the race's hooks with lambdas that look up the ad service at the moment of each call, so
 * Install may run before the service exists. Requests travel as events on
 * KQEvents::ShowHideEvents, carrying the race's continuation with them.
 */
#include "game/ads/ad_hooks.h"

#include "game/ads/ad_interstitial_manager.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ad_rewarded_video_manager.h"
#include "game/ads/kq_events.h"
#include "game/race/race_hooks.h"

namespace dravelin {
namespace {

Ref<AdInterstitialManager> Interstitials() {
    const Ref<AdManager> service = AdManager::Instance();
    return service ? service->interstitialManager : nullptr;
}

}  // namespace

void AdHooks::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // A request that no manager hears would leave its button doing nothing, so without one the race goes on.
    RaceHooks::showInterstitial = [](Action then) {
        if (Interstitials()) {
            KQEvents::ShowHideEvents.Raise(AdManager::AdType::Interstitial, true, std::move(then));
        } else if (then) {
            then();
        }
    };
    RaceHooks::interstitialReady = [] { return Interstitials() && AdManager::InterstitialAdReadyEvent(); };
    // The race gets a reference it can count up directly. The static stands in while there is no
    // interstitial manager, so the reference stays valid; its count is separate and is not carried
    // over.
    RaceHooks::playAgainCount = []() -> int& {
        static int withoutService = 0;
        const Ref<AdInterstitialManager> interstitials = Interstitials();
        return interstitials ? interstitials->playAgainCount : withoutService;
    };
    RaceHooks::showRewardedVideo = [](Action reward) {
        const Ref<AdManager> service = AdManager::Instance();
        // Without a rewarded manager the reward is not run, unlike the interstitial's
        // continuation.
        if (service && service->rewardedManager) {
            KQEvents::ShowHideEvents.Raise(AdManager::AdType::RewardedVideo, true, std::move(reward));
        }
    };
}

}  // namespace dravelin
