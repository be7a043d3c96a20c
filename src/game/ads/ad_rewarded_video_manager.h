#pragma once

#include "game/ads/ad_manager.h"
#include "services/ads/ad_network.h"

namespace dravelin {

// Videos that pay the player. The continuation runs only when the reward is granted, and is dropped when the video
// fails to show.
class AdRewardedVideoManager : public Component {
public:
    AdManager::Reward reward;

    void Initialize();

protected:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnRequest(AdManager::AdType type, bool show, AdManager::Reward request);
    void OnRewarded();
    void OnShowFailed(AdNetwork::Error error);
};

}  // namespace dravelin
