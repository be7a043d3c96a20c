#include "content/screens/ads/house_ads.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "content/screens/ads/house_ad_view.h"
#include "content/screens/showroom/car_picture_shelf.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/record/car_display_names.h"
#include "game/record/database.h"
#include "game/record/game_config.h"
#include "services/ads/ad_network.h"

namespace dravelin::screens {
namespace {

// Ads are not rules: they draw from a generator of their own, so that a seeded race is the same with or without them.
constexpr std::uint64_t kAdSeed = 0xAD5;

int PriceOf(int index) {
    return GameConfig::GoldCont().at(index) ? GameConfig::CarPearlPrices().at(index)
                                            : GameConfig::CarPrices().at(index);
}

// The cars worth offering: for sale and not in the player's garage yet; every car for sale once the player owns them
// all. Among those, the ones the showroom has photographed, while there is one: the ad shows the car, not its sign.
std::vector<int> CarsToOffer() {
    const auto& cars = GameConfig::Cars();
    const std::vector<std::string> owned = Database::Instance().Cars();
    std::vector<int> forSale, notOwned, pictured;
    for (int i = 0; i < static_cast<int>(cars.size()); ++i) {
        if (PriceOf(i) <= 0) continue;
        forSale.push_back(i);
        if (std::find(owned.begin(), owned.end(), cars[i]) == owned.end()) notOwned.push_back(i);
    }
    const std::vector<int>& offered = notOwned.empty() ? forSale : notOwned;
    for (const int i : offered) {
        if (CarPictureShelf::Get(cars[i])) pictured.push_back(i);
    }
    return pictured.empty() ? offered : pictured;
}

HouseAd NextCarAd() {
    static Random chance(kAdSeed);
    const auto& cars = GameConfig::Cars();
    const std::vector<int> offered = CarsToOffer();
    const int index = offered.empty() ? chance.Range(0, static_cast<int>(cars.size()))
                                      : offered[chance.Range(0, static_cast<int>(offered.size()))];
    const bool gold = GameConfig::GoldCont().at(index);
    const int price = PriceOf(index);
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
