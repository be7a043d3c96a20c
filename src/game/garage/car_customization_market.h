#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "game/common/singleton_behaviour.h"
#include "game/record/car_property.h"

namespace dravelin {

// The older upgrade shop: three levels each of power, brake, grip and nitro for cash from its own price table, and its
// hold on the current car's record: a working copy that its upgrades, the chassis sliders and the body paint edit,
// written back by Save.
class CarCustomizationMarketManager : public SingletonBehaviour<CarCustomizationMarketManager> {
public:
    static constexpr int kTopLevel = 3;
    // The kinds, as `upgradeCategory` names them.
    enum Category { Power = 0, Grip = 1, Brake = 2, Nitro = 3 };
    static constexpr std::array<std::string_view, 5> CartTypes = {"CarHorn", "CarJant", "CarSpoiler", "CarRoof",
                                                                  "CarTrailer"};

    CarProperty buyedCarProperty;
    std::string carName;
    // The level that the last confirm step of each kind asked for.
    int upgradePowerLevel = 0, upgradeBrakeLevel = 0, upgradeGripLevel = 0, upgradeNitroLevel = 0;
    bool isUpgrade = false;
    int upgradeCategory = -1;
    Ref<SceneObject> notEnoughMoneyPanel;

    static inline Event<> upgradeLevel;
    Event<bool> animEvent;
    Event<> carCustomizationBuyedEvent;

    // Takes the copy of the car on display in the garage.
    void LoadCarProperties();
    // Puts what this shop edits onto the current car's stored entry, saves and uploads. With `isUpgrade` that is the
    // four upgrade levels; otherwise the spacers, the rim size and the body colour.
    void Save(bool isUpgrade);

    void UpgradePowerLevelConfirmPanel(int level) { upgradePowerLevel = level; }
    void UpgradeBrakeLevelConfirmPanel(int level) { upgradeBrakeLevel = level; }
    void UpgradeGripLevelConfirmPanel(int level) { upgradeGripLevel = level; }
    void UpgradeNitroLevelConfirmPanel(int level) { upgradeNitroLevel = level; }
    // Buy the level asked for, or the one after the stored level when that is not it; nothing beyond the top level.
    void UpgradePowerLevel() { BuyLevel(Power); }
    void UpgradeBrakeLevel() { BuyLevel(Brake); }
    void UpgradeGripLevel() { BuyLevel(Grip); }
    void UpgradeNitroLevel() { BuyLevel(Nitro); }

    // The cash price of that level of a kind; 0 for a level beyond the table.
    static int PriceOf(Category category, int level);
    // The level stored for `carName`.
    static int StoredLevel(Category category, const std::string& carName);

private:
    void BuyLevel(Category category);
    void NotEnoughMoney();
};

}  // namespace dravelin
