#pragma once

#include "engine/scene/scenes.h"
#include "game/ads/ad_manager.h"
#include "services/ads/ad_network.h"

namespace dravelin {

// The banner, shown in the main menu only.
class AdBannerManager : public Component {
public:
    // Seconds of game time after the start before the first banner loads.
    static constexpr float kFirstLoadDelay = 2;

    void Initialize();
    void LoadBanner();
    void LoadBannerBottomAndSmart();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnRequest(AdManager::AdType type, bool show, AdManager::Reward request);
    void ShowInMainMenuOnly(std::string_view sceneName);
};

}  // namespace dravelin
