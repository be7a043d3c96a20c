#pragma once

#include <functional>

#include "engine/scene/scene_object.h"
#include "services/ads/house_ad.h"

namespace dravelin::screens {

// Draws the local network's ads with the kit, on a canvas of its own that survives scene loads, above every screen
// but the busy panel.
class HouseAdView : public AdView {
public:
    static constexpr int kSortingOrder = 900;

    void ShowInterstitial(const HouseAd& ad, Action close) override;
    void ShowRewarded(const HouseAd& ad, std::function<float()> secondsLeft, Action close) override;
    void ShowBanner(const HouseAd& ad) override;
    void HideBanner() override;
    void CloseFullScreen() override;

private:
    SceneObject& Root();
    // The dimmed cover with the ad's panel; returns the panel.
    SceneObject& MakeFullScreen(const HouseAd& ad, const char* kind);

    Ref<SceneObject> root_;
    Ref<SceneObject> fullScreen_;
    Ref<SceneObject> banner_;
};

}  // namespace dravelin::screens
