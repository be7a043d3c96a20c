#include "content/scenes/ad_manager_object.h"

#include "engine/scene/scene_object.h"
#include "game/ads/ad_banner_manager.h"
#include "game/ads/ad_interstitial_manager.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ad_rewarded_video_manager.h"

namespace dravelin::scenes {
namespace {

// The local house-ad network needs no real key; one of the usual form keeps the start-up as a real network's.
constexpr const char* kAppKey = "d4a7c01e9";

}  // namespace

void MakeAdManager() {
    SceneObject& root = SceneObject::Create("Ad Manager");
    // The managers come first on the same object, so that they are listening when the manager announces its start.
    auto& interstitial = root.Add<AdInterstitialManager>();
    auto& rewarded = root.Add<AdRewardedVideoManager>();
    auto& banner = root.Add<AdBannerManager>();
    AdManager& manager = root.Add<AdManager>();
    manager.appKey = kAppKey;
    manager.interstitialManager = interstitial;
    manager.rewardedManager = rewarded;
    manager.bannerManager = banner;
}

}  // namespace dravelin::scenes
