/*
 * Answers rewarded video requests from KQEvents::ShowHideEvents and holds the continuation in
 * reward until the network grants it or reports that the video could not be shown. OnCreate
 * subscribes to the requests and the start-up event, and Initialize hooks the network's events. Of
 * those, the granted reward and the failed show act on the continuation; the others are logged.
 */
#include "game/ads/ad_rewarded_video_manager.h"

#include "engine/core/log.h"
#include "game/ads/kq_events.h"

namespace dravelin {
namespace {

void LogEvent(const char* name) {
    Log::Info("{}{}", AdManager::log, name);
}

}  // namespace

void AdRewardedVideoManager::OnCreate() {
    KQEvents::ShowHideEvents.Unsubscribe(this);
    KQEvents::ShowHideEvents.Subscribe(
        this, [this](AdManager::AdType type, bool show, AdManager::Reward request) { OnRequest(type, show, request); });
    KQEvents::AdManagerInit.Unsubscribe(this);
    KQEvents::AdManagerInit.Subscribe(this, [this] { Initialize(); });
}

void AdRewardedVideoManager::Initialize() {
    // Initialising runs both through the start-up event and directly; handlers added twice would answer one reward
    // twice and log the second as missing, so each is added once.
    for (Event<>* event : {&AdNetwork::RewardedOpened, &AdNetwork::RewardedClicked, &AdNetwork::RewardedClosed,
                           &AdNetwork::RewardedStarted, &AdNetwork::RewardedEnded, &AdNetwork::RewardedRewarded}) {
        event->Unsubscribe(this);
    }
    AdNetwork::RewardedAvailabilityChanged.Unsubscribe(this);
    AdNetwork::RewardedShowFailed.Unsubscribe(this);

    AdNetwork::RewardedOpened.Subscribe(this, [] { LogEvent("RewardedVideoAdOpenedEvent"); });
    AdNetwork::RewardedClicked.Subscribe(this, [] { LogEvent("RewardedVideoAdClickedEvent"); });
    // Closing leaves the continuation alone, so the player is paid whether the network reports the
    // reward before or after the close.
    AdNetwork::RewardedClosed.Subscribe(this, [] { LogEvent("RewardedVideoAdClosedEvent"); });
    AdNetwork::RewardedStarted.Subscribe(this, [] { LogEvent("RewardedVideoAdStartedEvent"); });
    AdNetwork::RewardedEnded.Subscribe(this, [] { LogEvent("RewardedVideoAdEndedEvent"); });
    AdNetwork::RewardedAvailabilityChanged.Subscribe(this,
                                                     [](bool) { LogEvent("RewardedVideoAvailabilityChangedEvent"); });
    AdNetwork::RewardedRewarded.Subscribe(this, [this] { OnRewarded(); });
    AdNetwork::RewardedShowFailed.Subscribe(this, [this](AdNetwork::Error error) { OnShowFailed(error); });
    Log::Info("{} AdRewardedVideoManager initializing...", AdManager::log);
}

void AdRewardedVideoManager::OnRequest(AdManager::AdType type, bool, AdManager::Reward request) {
    if (type != AdManager::AdType::RewardedVideo) return;
    Log::Info("{} ödüllü reklam izleniyor...", AdManager::log);
    // The new continuation replaces whatever was waiting, even when it is empty. It is stored
    // before the show call, so it is in place should the network answer during that call.
    reward = std::move(request);
    AdNetwork::Instance().ShowRewardedVideo();
}

void AdRewardedVideoManager::OnRewarded() {
    Log::Info("{} ödüllü reklam videosu izlendi. Ödül veriliyor....", AdManager::log);
    // Emptied before it runs, for two reasons: the continuation may request another video, whose
    // own continuation must not be wiped afterwards, and a second reward event for the same video
    // then finds nothing to pay and ends in the error log.
    const AdManager::Reward pending = std::exchange(reward, nullptr);
    if (pending) {
        pending();
    } else {
        Log::Error("{} reward null!!!", AdManager::log);
    }
}

void AdRewardedVideoManager::OnShowFailed(AdNetwork::Error error) {
    Log::Error("{} REWARD VIDEO FAILED! {} ERROR CODE --> {}", AdManager::log, error.description, error.code);
    // Dropped without being run, so a reward event that comes later cannot pay for a video that
    // was not shown.
    reward = nullptr;
}

void AdRewardedVideoManager::OnApplicationPause(bool paused) {
    AdNetwork::Instance().SetPaused(paused);
}

}  // namespace dravelin
