/*
 * Previews, sells and selects one neon colour for the current car. Upgrade lights the colour and
 * leaves the record alone, UpgradeSave writes an owned colour to the record, and Buy does the work
 * of both. CheckPurchase works out ownership from the record again before each of these decisions,
 * so `purchased` is never carried over from an earlier state.
 */
#include "game/garage/neon_tile.h"

#include "engine/core/text.h"
#include "engine/scene/lookup.h"
#include "game/car/car_record.h"
#include "game/garage/neon_manager.h"
#include "game/garage/shop.h"
#include "game/record/database.h"
#include "game/record/game_config.h"

namespace dravelin {

using shop::Show;

// Gives 0 when the upgrade price table has no entry 0.
int ZD_UI_Neon::DefaultPrice() {
    const auto& prices = GameConfig::UpPrices();
    const auto found = prices.find(0);
    return found != prices.end() ? found->second.price.Value() : 0;
}

void ZD_UI_Neon::OnCreate() {
    if (price <= 0) price = DefaultPrice();
}

void ZD_UI_Neon::OnEnable() {
    const Ref<ZD_VehicleUpgrade_NeonManager> manager = FindFirst<ZD_VehicleUpgrade_NeonManager>();
    if (!manager) return;
    // An index without a colour name, such as -1, leaves `key` as it was set.
    if (const std::string colour = manager->ColourName(index); !colour.empty()) key = colour;
    CheckPurchase();
}

void ZD_UI_Neon::CheckPurchase() {
    purchased = index == CarProperty::kNone;
    if (!purchased) {
        const std::optional<CarProperty> car = car_record::OfCurrentCar();
        // Without a record, every colour but "none" counts as not owned.
        purchased = car && shop::Holds(car->carNeon, index);
    }
    Show(buyButton, !purchased);
    if (priceText) priceText->text = purchased ? std::string() : FormatAmount(price);
}

void ZD_UI_Neon::Upgrade() {
    if (const Ref<ZD_VehicleUpgrade_NeonManager> manager = FindFirst<ZD_VehicleUpgrade_NeonManager>())
        manager->Upgrade(index);
    CheckPurchase();
}

void ZD_UI_Neon::UpgradeSave() {
    CheckPurchase();
    if (!purchased) return;
    car_record::ChangeCurrentCar([this](CarProperty& car) { car.currentCarNeon = index; });
    Database::Instance().Save(true);
}

void ZD_UI_Neon::Buy() {
    CheckPurchase();
    // An owned colour is only chosen again, never charged twice.
    if (purchased) {
        UpgradeSave();
        Upgrade();
        return;
    }
    const bool bought = shop::Buy(ModificationPriceInfo{price, false}, [this](CarProperty& car) {
        // Keeps the owned colours as they were before this purchase adds one.
        baseCarNeon = car.carNeon;
        car.carNeon.push_back(index);
        car.currentCarNeon = index;
    });
    // A refused purchase ends here, before the light and the sound.
    if (!bought) return;
    Upgrade();
    shop::PlayPurchaseSound(Object(), purchaseSound);
}

}  // namespace dravelin
