/*
 * Answers interstitial requests from KQEvents::ShowHideEvents and keeps the caller's continuation
 * in reward while an ad is on screen. OnCreate listens for requests and for the start-up event;
 * Initialize then hooks the network's events and asks for the first ad. A ready ad is shown, and
 * closing it runs the continuation and loads the next. With ads removed or none ready, the
 * continuation runs at once.
 */
#include "game/ads/ad_interstitial_manager.h"

#include "engine/core/log.h"
#include "game/ads/kq_events.h"
#include "game/record/database.h"

namespace dravelin {
namespace {

// Its handlers are put on afresh each time, so that initialising twice leaves one of each.
template <class... Args>
void Resubscribe(Event<Args...>& event, const Tracked* owner, typename Event<Args...>::Listener handler) {
    event.Unsubscribe(owner);
    event.Subscribe(owner, std::move(handler));
}

}  // namespace

void AdInterstitialManager::OnCreate() {
    Resubscribe(KQEvents::ShowHideEvents, this, [this](AdManager::AdType type, bool show, AdManager::Reward request) {
        OnRequest(type, show, request);
    });
    Resubscribe(KQEvents::AdManagerInit, this, [this] { Initialize(); });
}

void AdInterstitialManager::Initialize() {
    Resubscribe(AdNetwork::InterstitialReady, this, [] {});
    Resubscribe(AdNetwork::InterstitialLoadFailed, this, [this](AdNetwork::Error error) { OnLoadFailed(error); });
    Resubscribe(AdNetwork::InterstitialShowSucceeded, this, [] {});
    Resubscribe(AdNetwork::InterstitialShowFailed, this, [this](AdNetwork::Error error) { OnShowFailed(error); });
    Resubscribe(AdNetwork::InterstitialClicked, this, [] {});
    Resubscribe(AdNetwork::InterstitialOpened, this, [] {});
    Resubscribe(AdNetwork::InterstitialClosed, this, [this] { OnClosed(); });
    Log::Info("{} AdInterstitialManager initializing...", AdManager::log);
    Load();
}

void AdInterstitialManager::OnRequest(AdManager::AdType type, bool, AdManager::Reward request) {
    if (type != AdManager::AdType::Interstitial) return;
    // A request without a continuation, such as AdManager::ShowInterstitial raises, leaves one
    // that is already waiting in place.
    if (request) reward = std::move(request);
    // Buying out the ads must not stop the race, so the continuation still runs and the network is
    // not touched.
    if (Database::Instance().RemoveAds()) {
        Log::Info("{} ads are removed: no interstitial is shown", AdManager::log);
        RunReward();
        return;
    }
    Log::Info("{} showing interstitial ad...", AdManager::log);
    AdNetwork& network = AdNetwork::Instance();
    if (network.IsInterstitialReady()) {
        // The continuation is not run here; it waits in reward for OnClosed.
        network.ShowInterstitial();
    } else {
        // The game goes on without an ad, and the load is for a later request.
        RunReward();
        Load();
    }
}

void AdInterstitialManager::OnClosed() {
    Log::Info("{} tam ekran reklam kapatıldı. Event tetikleniyor...", AdManager::log);
    RunReward();
    Load();
}

void AdInterstitialManager::OnShowFailed(AdNetwork::Error error) {
    Log::Info("{} show failed interstitial ad {} error code => {}", AdManager::log, error.description, error.code);
    Load();
}

// Nothing is retried here. The next request that finds no ad ready asks for a load again.
void AdInterstitialManager::OnLoadFailed(AdNetwork::Error error) {
    Log::Info("{} error interstitial ad {} error code => {}", AdManager::log, error.description, error.code);
}

void AdInterstitialManager::RunReward() {
    // Taken first: the continuation may raise another request.
    const AdManager::Reward pending = std::exchange(reward, nullptr);
    if (pending) pending();
}

void AdInterstitialManager::Load() {
    Log::Info("{} loading interstitial ad...", AdManager::log);
    AdNetwork::Instance().LoadInterstitial();
}

void AdInterstitialManager::OnApplicationPause(bool paused) {
    AdNetwork::Instance().SetPaused(paused);
}

}  // namespace dravelin
