#pragma once

#include "game/ads/ad_manager.h"
#include "services/ads/ad_network.h"

namespace dravelin {

// Full-screen ads between races. Its continuation lets the game go on: it runs when the ad closes, or at once when
// none can be shown.
class AdInterstitialManager : public Component {
public:
    AdManager::Reward reward;
    // Counted up by the race's restarts.
    int playAgainCount = 0;

    void Initialize();

protected:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnRequest(AdManager::AdType type, bool show, AdManager::Reward request);
    void OnClosed();
    void OnShowFailed(AdNetwork::Error error);
    void OnLoadFailed(AdNetwork::Error error);
    void RunReward();
    void Load();
};

}  // namespace dravelin
