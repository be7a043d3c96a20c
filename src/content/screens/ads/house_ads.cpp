#include "content/screens/ads/house_ads.h"

#include <fmt/core.h>

#include <vector>

#include "content/screens/ads/house_ad_view.h"
#include "content/screens/showroom/car_picture_shelf.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/record/car_display_names.h"
#include "game/record/game_config.h"
#include "services/ads/ad_network.h"

namespace dravelin::screens {
namespace {

// Ads are not rules: they draw from a generator of their own, so that a seeded race is the same with or without them.
constexpr std::uint64_t kAdSeed = 0xAD5;

HouseAd NextCarAd() {
    static Random chance(kAdSeed);
    const auto& cars = GameConfig::Cars();
    // A car the showroom has photographed, while there is one: the ad shows the car, not its sign.
    std::vector<int> pictured;
    for (int i = 0; i < static_cast<int>(cars.size()); ++i) {
        if (CarPictureShelf::Get(cars[i])) pictured.push_back(i);
    }
    const int index = pictured.empty() ? chance.Range(0, static_cast<int>(cars.size()))
                                       : pictured[chance.Range(0, static_cast<int>(pictured.size()))];
    const bool gold = GameConfig::GoldCont().at(index);
    const int price = gold ? GameConfig::CarPearlPrices().at(index) : GameConfig::CarPrices().at(index);
    return {ToUpper(CarDisplayName(cars[index])),
            fmt::format("Now in the showroom for {} {}", FormatAmount(price), gold ? "gold" : "cash"),
            CarPictureShelf::Get(cars[index])};
}

}  // namespace

void InstallHouseAds() {
    AdNetwork::view = std::make_shared<HouseAdView>();
    AdNetwork::nextAd = NextCarAd;
}

}  // namespace dravelin::screens
