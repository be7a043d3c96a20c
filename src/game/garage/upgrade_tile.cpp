/*
 * Shows the price of one upgrade class for the current car and carries its purchase through.
 * ShowPopup asks for confirmation with OnClick as the answer's action, and OnClick checks the
 * money and hands over to BuyUpgrade, which raises both the model's component and the stored
 * level. Two views of the record are in use: OnUpdate draws from `prop`, the map last taken by
 * CustoInfo, while prices and purchases ask the database anew through CurrentStoredLevel. Each
 * change to the record therefore needs a CustoInfo before the tile shows it.
 */
#include "game/garage/upgrade_tile.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/lookup.h"
#include "game/garage/mod_applier.h"
#include "game/garage/mod_handler.h"
#include "game/garage/shop.h"
#include "game/garage/upgrade_components.h"
#include "game/garage/upgrade_manager.h"
#include "game/record/game_config.h"

namespace dravelin {

namespace {

constexpr int kTopLevel = ZD_VehicleUpgrade_Level::kTopLevel;
constexpr int kNitroTopLevel = 1;

void SetLabel(const Ref<Text>& label, std::string_view text) {
    // OnUpdate comes through here on each update, so the text is assigned only when it differs.
    if (label && label->text != text) label->text = std::string(text);
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Returns a reference so that callers can also write the level: UpdatePrices caps it and
// BuyUpgrade increments it through this. The reference is good only as long as `car` is.
int& ZD_UIModificationUpgrade::StoredLevel(CarProperty& car, UpgradeClass upgrade) {
    switch (upgrade) {
        case UpgradeClass::Engine:
            return car.carCurrentPowerLvl;
        case UpgradeClass::Handling:
            return car.carCurrentGripLvl;
        case UpgradeClass::Brake:
            return car.carCurrentBrakeLvl;
        case UpgradeClass::NOS:
            return car.carCurrentNitroLvl;
        case UpgradeClass::Speed:
            break;
    }
    // Speed leaves the switch to end here, which also gives the function a return value on every
    // path.
    return car.carCurrentSpeedLvl;
}

int ZD_UIModificationUpgrade::TopLevel(UpgradeClass upgrade) {
    return upgrade == UpgradeClass::NOS ? kNitroTopLevel : kTopLevel;
}

ModificationPriceInfo ZD_UIModificationUpgrade::PriceAt(UpgradeClass upgrade, int storedLevel) {
    const auto& prices = GameConfig::UpPrices();
    // The key is the level the car has now, not the one being bought: at stored level 2, key 2
    // gives the price of going to level 3. Nitrous has a single step and a key of its own,
    // whatever the stored level.
    const int key = upgrade == UpgradeClass::NOS ? GameConfig::kNitroUpgradeKey : storedLevel;
    const auto found = prices.find(key);
    // A level without a price takes the table's last entry. The table must not be empty, since
    // there would be no last entry to read.
    return found != prices.end() ? found->second : prices.rbegin()->second;
}

void ZD_UIModificationUpgrade::OnCreate() {
    ZD_UIEvent::SelectUpgradeEvent.Subscribe(this, &ZD_UIModificationUpgrade::ShowHideSelectImage);
    CustoInfo();
}

void ZD_UIModificationUpgrade::OnEnable() {
    // Looked up again at each enable, because ManagerAtTop and UpgradeOnManager reach the shown
    // car's manager through it.
    applier = FindFirst<ZD_ModApplier>();
    Show(selectedImage, false);
    CustoInfo();
    UpdatePrices();
}

void ZD_UIModificationUpgrade::OnUpdate() {
    auto found = prop.find(ccn);
    int level = 0;
    // A car without an entry counts as level 0, the same as in CurrentStoredLevel.
    if (found != prop.end()) level = StoredLevel(found->second, upgradeClass);
    // With a top of 5, level 4 still shows a price and level 5 shows kUpgradedLabel; nitrous is
    // complete at 1. ShowPopup and OnClick rely on this flag, so they go by the latest update.
    fullyUpgraded = level >= TopLevel(upgradeClass);
    Show(priceImage, !fullyUpgraded);
    SetLabel(priceLabel, fullyUpgraded ? std::string(kUpgradedLabel) : FormatAmount(upgradePrice));
}

void ZD_UIModificationUpgrade::CustoInfo() {
    ccn = Database::Instance().CurrentCar();
    prop = Database::Instance().CarCustomizationInfos();
}

int ZD_UIModificationUpgrade::CurrentStoredLevel() const {
    // The map is not const because StoredLevel takes a changeable entry; nothing is written back
    // from here.
    CarMap cars = Database::Instance().CarCustomizationInfos();
    const auto found = cars.find(Database::Instance().CurrentCar());
    return found == cars.end() ? 0 : StoredLevel(found->second, upgradeClass);
}

void ZD_UIModificationUpgrade::UpdatePrices() {
    // A level above the top, however it got there, is brought back to the top without refund.
    if (upgradeClass != UpgradeClass::NOS && CurrentStoredLevel() > kTopLevel) {
        Database& record = Database::Instance();
        record.ChangeCarProperty(record.CurrentCar(),
                                 [this](CarProperty& car) { StoredLevel(car, upgradeClass) = kTopLevel; });
        if (const auto manager = ZD_VehicleUpgrade_UpgradeManager::Instance()) manager->UpGra();
        record.Save(true);
    }
    // Read again, as the level may just have been capped. At the top this still finds some price,
    // but OnUpdate puts kUpgradedLabel in its place.
    const ModificationPriceInfo price = PriceAt(upgradeClass, CurrentStoredLevel());
    upgradePrice = price.price.Value();
    upgradePriceBool = price.isGold.Value();
    Show(gold, upgradePriceBool);
    Show(cash, !upgradePriceBool);
}

// The confirmation's words for the level that a purchase brings.
std::string ZD_UIModificationUpgrade::ItemName(UpgradeClass upgrade, int storedLevel) {
    switch (upgrade) {
        case UpgradeClass::Engine:
            // The stored level is the one before the purchase, so a car at level 2 is offered
            // "ENGINE, LEVEL 3".
            return "ENGINE, LEVEL " + std::to_string(storedLevel + 1);
        case UpgradeClass::Handling:
            return "HANDLING, LEVEL " + std::to_string(storedLevel + 1);
        case UpgradeClass::Brake:
            return "BRAKE, LEVEL " + std::to_string(storedLevel + 1);
        case UpgradeClass::Speed:
            return "SPEED, LEVEL " + std::to_string(storedLevel + 1);
        case UpgradeClass::NOS:
            return "NITROUS";
    }
    return {};
}

void ZD_UIModificationUpgrade::ShowPopup() {
    if (fullyUpgraded) return;
    const int level = CurrentStoredLevel();
    const ModificationPriceInfo price = PriceAt(upgradeClass, level);
    shop::Confirm({price.price.Value(), upgradePriceBool}, ss, ScreenAction(this, &ZD_UIModificationUpgrade::OnClick),
                  ItemName(upgradeClass, level));
    // Goes to the subscribed tiles, this one included; each compares the class with its own in
    // ShowHideSelectImage, so the highlight moves here from another class.
    ZD_UIEvent::SelectUpgradeEvent.Raise(upgradeClass);
}

void ZD_UIModificationUpgrade::OnClick() {
    // This first check uses the price that UpdatePrices left in the fields; BuyUpgrade looks the
    // price up again and checks once more before paying.
    if (!shop::CanAfford({upgradePrice, upgradePriceBool})) {
        shop::ShowNotEnoughMoney();
        return;
    }
    if (!fullyUpgraded) BuyUpgrade();
    // After a purchase the next level has another price, possibly in the other currency, so the
    // fields and icons are set again.
    UpdatePrices();
}

bool ZD_UIModificationUpgrade::ManagerAtTop() const {
    const Ref<ZD_VehicleUpgrade_UpgradeManager> manager = applier ? applier->UpgradeManager() : nullptr;
    // Without a shown car's manager the class counts as not at its top, so a purchase can go on
    // and change the record alone.
    if (!manager) return false;
    switch (upgradeClass) {
        case UpgradeClass::Engine:
            return manager->engineLevel >= kTopLevel;
        case UpgradeClass::Handling:
            return manager->handlingLevel >= kTopLevel;
        case UpgradeClass::Brake:
            return manager->brakeLevel >= kTopLevel;
        case UpgradeClass::NOS:
            return manager->nosState;
        case UpgradeClass::Speed:
            break;
    }
    return manager->speedLevel >= kTopLevel;
}

void ZD_UIModificationUpgrade::UpgradeOnManager() const {
    const Ref<ZD_VehicleUpgrade_UpgradeManager> manager = applier ? applier->UpgradeManager() : nullptr;
    if (!manager) return;
    switch (upgradeClass) {
        case UpgradeClass::Engine:
            manager->UpgradeEngine();
            break;
        case UpgradeClass::Handling:
            manager->UpgradeHandling();
            break;
        case UpgradeClass::Brake:
            manager->UpgradeBrake();
            break;
        case UpgradeClass::NOS:
            manager->UpgradeNOS();
            break;
        case UpgradeClass::Speed:
            manager->UpgradeSpeed();
            break;
    }
}

void ZD_UIModificationUpgrade::BuyUpgrade() {
    const int level = CurrentStoredLevel();
    // The level may have changed since the fields were filled, so the price is taken for the level
    // as it is now. At the top there is no next level and the fields keep what they had.
    if (level < TopLevel(upgradeClass)) {
        const ModificationPriceInfo price = PriceAt(upgradeClass, level);
        upgradePrice = price.price.Value();
        upgradePriceBool = price.isGold.Value();
    }
    const ModificationPriceInfo price{upgradePrice, upgradePriceBool};
    if (!shop::CanAfford(price)) {
        shop::ShowNotEnoughMoney();
        return;
    }
    // Guards both the payment and the level increase: when the manager reports the top, no money
    // is taken.
    if (!ManagerAtTop()) {
        // The car keeps the old level's value until it is shown again: the stored level rises after this.
        UpgradeOnManager();
        shop::Buy(price, [this](CarProperty& car) { ++StoredLevel(car, upgradeClass); });
        if (const auto manager = ZD_VehicleUpgrade_UpgradeManager::Instance()) manager->UpGra();
    }
    Database::Instance().Save(true);
    // Renews the tile's map and then the menu's; without the first, OnUpdate would go on showing
    // the old level and price state.
    CustoInfo();
    if (const Ref<ZD_ModHandler> menu = ZD_ModHandler::Instance()) menu->CustoInfo();
}

void ZD_UIModificationUpgrade::ShowHideSelectImage(UpgradeClass selected) {
    Show(selectedImage, selected == upgradeClass);
}

}  // namespace dravelin
