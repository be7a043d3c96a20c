#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "services/ads/house_ad.h"

namespace dravelin {

// A local stand-in for an ad network: house ads for the game's own offers, drawn by an AdView that the game installs,
// timed on real time so that they work while the game is paused. It has the calls and events of a real network, and
// sends nothing anywhere.
class AdNetwork : public Component {
public:
    struct Error {
        std::string description;
        int code = 0;
    };

    // How long a rewarded video runs before it pays.
    static constexpr float kRewardedSeconds = 5;
    // Loading takes a moment, as it would over a network.
    static constexpr float kLoadSeconds = 1;

    // The network of this run, made on first use; it survives scene loads.
    static AdNetwork& Instance();

    // Installed by the game at start-up.
    static inline std::shared_ptr<AdView> view;
    static inline std::function<HouseAd()> nextAd;

    void Init(const std::string& appKey);
    bool IsInitialized() const { return initialized_; }
    // Logs whether the view and the offers are installed.
    void ValidateIntegration() const;
    void SetPaused(bool paused) { paused_ = paused; }
    bool IsPaused() const { return paused_; }

    bool IsInterstitialReady() const { return interstitialReady_; }
    void LoadInterstitial();
    void ShowInterstitial();

    bool IsRewardedVideoAvailable() const { return view != nullptr; }
    void ShowRewardedVideo();

    void LoadBanner();
    void DisplayBanner();
    void HideBanner();
    void DestroyBanner();
    bool IsBannerShown() const { return bannerShown_; }

    // Events of a full-screen ad.
    static inline Event<> InterstitialReady, InterstitialOpened, InterstitialShowSucceeded, InterstitialClicked,
        InterstitialClosed;
    static inline Event<Error> InterstitialLoadFailed, InterstitialShowFailed;
    static inline Event<> RewardedOpened, RewardedClicked, RewardedClosed, RewardedStarted, RewardedEnded,
        RewardedRewarded;
    static inline Event<bool> RewardedAvailabilityChanged;
    static inline Event<Error> RewardedShowFailed;
    static inline Event<> BannerLoaded, BannerClicked, BannerScreenPresented, BannerScreenDismissed,
        BannerLeftApplication;
    static inline Event<Error> BannerLoadFailed;

private:
    Routine LoadInterstitialAfterDelay();
    Routine LoadBannerAfterDelay();
    Routine RunRewarded();
    HouseAd MakeAd() const;
    bool FullScreenBusy() const { return fullScreenUp_; }

    bool initialized_ = false;
    bool paused_ = false;
    bool interstitialReady_ = false;
    bool interstitialLoading_ = false;
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;
    bool fullScreenUp_ = false;
    bool rewardedClosed_ = false;
    double rewardedEnd_ = 0;
};

}  // namespace dravelin
