#pragma once

#include <functional>
#include <string>

#include "engine/scene/scenes.h"
#include "game/common/kq_singleton_behaviour.h"

namespace dravelin {

class AdInterstitialManager;
class AdRewardedVideoManager;
class AdBannerManager;

// Starts the ad network and its three managers, which answer the requests raised on KQEvents::ShowHideEvents.
// The first instance stays for the run.
class AdManager : public KQSingletonBehaviour<AdManager> {
public:
    enum class AdType { Banner = 0, Interstitial = 1, RewardedVideo = 2 };
    using Reward = std::function<void()>;

    static constexpr const char* log = "<color=red>[AD]</color>";

    // Filled by the scene.
    Ref<AdInterstitialManager> interstitialManager;
    Ref<AdBannerManager> bannerManager;
    Ref<AdRewardedVideoManager> rewardedManager;
    std::string appKey;

    // Whether the network has an interstitial ready.
    static bool InterstitialAdReadyEvent();

    // For the developer console.
    void ShowInterstitial();
    void ShowRewardedVideo();
    void ShowHideBanner() {}

    void Init();

protected:
    void OnCreate() override;

private:
    void OnSceneLoaded(Scene& scene, LoadMode mode);
};

}  // namespace dravelin
