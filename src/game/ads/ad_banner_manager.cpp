/*
 * Keeps the banner advert to one scene. The banner is first loaded after a delay from the start,
 * and visibility is decided again whenever a scene loads or a banner finishes loading. Requests
 * from the shared event show or hide it directly, without looking at the scene, so their effect
 * lasts until the next of those two moments.
 */
#include "game/ads/ad_banner_manager.h"

#include "engine/core/log.h"
#include "game/ads/kq_events.h"

namespace dravelin {
namespace {

// Compared exactly with the scene's name, so renaming the scene without changing this text would
// keep the banner hidden there.
constexpr std::string_view kMainMenuScene = "DaduvazIdezOvov";

}  // namespace

void AdBannerManager::OnCreate() {
    // Dropping an earlier subscription first keeps one request from being handled twice.
    KQEvents::ShowHideEvents.Unsubscribe(this);
    KQEvents::ShowHideEvents.Subscribe(
        this, [this](AdManager::AdType type, bool show, AdManager::Reward request) { OnRequest(type, show, request); });
    KQEvents::AdManagerInit.Unsubscribe(this);
    KQEvents::AdManagerInit.Subscribe(this, [this] { Initialize(); });
    Scenes::Loaded.Subscribe(this, [this](Scene& scene, LoadMode) {
        Log::Info("{} OnSceneLoaded {}", AdManager::log, scene.Name());
        ShowInMainMenuOnly(scene.Name());
    });
}

void AdBannerManager::OnStart() {
    CallLater("LoadBanner", kFirstLoadDelay, [this] { LoadBanner(); });
}

void AdBannerManager::Initialize() {
    // The initialisation event may be raised more than once; removing the old handlers keeps a
    // single pair.
    AdNetwork::BannerLoaded.Unsubscribe(this);
    AdNetwork::BannerLoadFailed.Unsubscribe(this);
    AdNetwork::BannerLoaded.Subscribe(this, [this] {
        Log::Info("{} BannerOnAdLoadedEvent...", AdManager::log);
        // Loading takes time and the player may have changed scene meanwhile, so the scene active
        // now decides, not the one in which loading began.
        ShowInMainMenuOnly(Scenes::Active().Name());
    });
    AdNetwork::BannerLoadFailed.Subscribe(this, [](AdNetwork::Error error) {
        Log::Info("{} banner ad error {} code => {}", AdManager::log, error.description, error.code);
    });
    Log::Info("{} AdBannerManager initializing...", AdManager::log);
}

void AdBannerManager::OnRequest(AdManager::AdType type, bool show, AdManager::Reward) {
    // The event carries requests for every advert type, and the others are ignored here.
    if (type != AdManager::AdType::Banner) return;
    if (show) {
        Log::Info("{} showing banner...", AdManager::log);
        AdNetwork::Instance().DisplayBanner();
    } else {
        Log::Info("{} closing banner...", AdManager::log);
        AdNetwork::Instance().HideBanner();
    }
}

void AdBannerManager::LoadBanner() {
    // The old banner goes first, so a repeated call replaces it instead of adding a second.
    AdNetwork::Instance().DestroyBanner();
    LoadBannerBottomAndSmart();
}

void AdBannerManager::LoadBannerBottomAndSmart() {
    Log::Info("{} loading banner...", AdManager::log);
    AdNetwork::Instance().LoadBanner();
}

void AdBannerManager::ShowInMainMenuOnly(std::string_view sceneName) {
    AdNetwork& network = AdNetwork::Instance();
    if (sceneName == kMainMenuScene) {
        network.DisplayBanner();
    } else {
        // Hiding keeps the loaded banner, so returning to the menu can display it without a new
        // load.
        network.HideBanner();
    }
}

}  // namespace dravelin
