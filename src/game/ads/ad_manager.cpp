/*
 * Starts the ad network, then its interstitial and rewarded managers, and turns the console's
 * calls into requests on KQEvents::ShowHideEvents.
 */
#include "game/ads/ad_manager.h"

#include "engine/core/log.h"
#include "game/ads/ad_banner_manager.h"
#include "game/ads/ad_interstitial_manager.h"
#include "game/ads/ad_rewarded_video_manager.h"
#include "game/ads/kq_events.h"
#include "services/ads/ad_network.h"

namespace dravelin {

constexpr std::string_view kMainMenuScene = "DaduvazIdezOvov";

bool AdManager::InterstitialAdReadyEvent() {
    return AdNetwork::Instance().IsInterstitialReady();
}

void AdManager::ShowInterstitial() {
    KQEvents::ShowHideEvents.Raise(AdType::Interstitial, true, nullptr);
}

void AdManager::ShowRewardedVideo() {
    KQEvents::ShowHideEvents.Raise(AdType::RewardedVideo, true,
                                   [] { Log::Info("{} rewarded vided successfully", log); });
}

void AdManager::OnCreate() {
    // A later copy removes itself here; the steps below still run for it in this frame, as for the first.
    KQSingletonBehaviour::OnCreate();
    // The object has to outlive the scene it was made in, or OnSceneLoaded would not hear of later
    // scenes.
    Object().SurviveSceneLoads();
    AdNetwork::Instance().ValidateIntegration();
    Init();
    Scenes::Loaded.Subscribe(this, &AdManager::OnSceneLoaded);
}

// The network is started before the managers, which subscribe and load through it. Managers
// already listening initialise through the event; the direct calls below also reach one whose
// OnCreate has not run yet. A manager may therefore initialise twice, which both allow for by
// unsubscribing first.
void AdManager::Init() {
    AdNetwork::Instance().Init(appKey);
    KQEvents::AdManagerInit.Raise();
    Log::Info("{} ad network is initializing...", log);
    // Each manager has its own try block, so an exception from the interstitial one does not keep
    // the rewarded one from starting.
    try {
        if (interstitialManager) interstitialManager->Initialize();
    } catch (const std::exception& error) {
        Log::Error("Intestitial Error => {}", error.what());
    }
    try {
        if (rewardedManager) rewardedManager->Initialize();
    } catch (const std::exception& error) {
        Log::Error("RewardedVideo Error => {}", error.what());
    }
}

void AdManager::OnSceneLoaded(Scene& scene, LoadMode) {
    Log::Info("{} OnSceneLoaded {}", log, scene.Name());
    if (scene.Name() == kMainMenuScene && interstitialManager) interstitialManager->playAgainCount = 0;
}

}  // namespace dravelin
