#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/scrambled.h"
#include "game/record/modification_price_info.h"

namespace dravelin {

// What can be bought, and for how much. Fixed when the game is built; made on first use. A car's index in Cars() is
// its place everywhere: showroom tiles, prices, currency. A car sells for gold when GoldCont() says so, its price
// then in CarPearlPrices(), else in CarPrices(); the other currency's entry is 0.
class GameConfig {
public:
    static const std::vector<std::string>& Cars();
    static const std::vector<std::string>& CarOrder() { return Cars(); }
    static const std::vector<bool>& GoldCont();
    static const std::vector<Scrambled<int>>& CarPrices();
    static const std::vector<Scrambled<int>>& CarPearlPrices();

    // By the car's stored level of the upgrade; the nitrous upgrade is always priced by kNitroUpgradeKey.
    static const std::map<int, ModificationPriceInfo>& UpPrices();
    static constexpr int kNitroUpgradeKey = 6;
    // By rim index, -1 the stock rims.
    static const std::map<int, ModificationPriceInfo>& WheelPrices();
    // By spoiler index, -1 none.
    static const std::map<int, ModificationPriceInfo>& SpoilerPrices();

    // All in cash.
    static Scrambled<int> ColorChangePrice();
    static Scrambled<int> SuspensionChangePrice();
    static Scrambled<int> SirenUpgradePrice();

    // -1 for a name that is not in the catalogue; the case counts.
    static int GetCarID(std::string_view carName);

    // A car has been bought.
    static inline Event<> CarBuyedAction;
};

}  // namespace dravelin
