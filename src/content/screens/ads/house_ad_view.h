#pragma once

#include <functional>

#include "engine/scene/scene_object.h"
#include "services/ads/house_ad.h"

namespace dravelin::screens {

// Draws the local network's ads with the kit, on canvases of their own that survive scene loads: the full-screen ads
// above every screen but the busy panel, the banner above the screens but under their dialogs, which dim it too.
class HouseAdView : public AdView {
public:
    static constexpr int kSortingOrder = 900;
    static constexpr int kBannerSortingOrder = 5;

    void ShowInterstitial(const HouseAd& ad, Action close) override;
    void ShowRewarded(const HouseAd& ad, std::function<float()> secondsLeft, Action close) override;
    void ShowBanner(const HouseAd& ad) override;
    void HideBanner() override;
    void CloseFullScreen() override;

private:
    SceneObject& Root();
    SceneObject& BannerRoot();
    // The dimmed cover with the ad's panel; returns the panel.
    SceneObject& MakeFullScreen(const HouseAd& ad, const char* kind);

    Ref<SceneObject> root_;
    Ref<SceneObject> bannerRoot_;
    Ref<SceneObject> fullScreen_;
    Ref<SceneObject> banner_;
};

}  // namespace dravelin::screens
