/*
 * Sells the roof siren and switches it, keeping the current car's record, the siren manager on the
 * model and the tile's own button and price in step. Ownership is read from the record again at
 * each step, and a fresh purchase goes through the same Upgrade as a later switch.
 */
#include "game/garage/siren_tile.h"

#include "engine/core/text.h"
#include "engine/scene/lookup.h"
#include "game/car/car_record.h"
#include "game/garage/shop.h"
#include "game/garage/siren_manager.h"
#include "game/record/database.h"
#include "game/record/game_config.h"

namespace dravelin {

using Siren = ZD_VehicleUpgrade_SirenManager;

ZD_UI_Siren::ZD_UI_Siren() : price(GameConfig::SirenUpgradePrice()) {}

void ZD_UI_Siren::OnEnable() {
    CheckPurchase();
}

bool ZD_UI_Siren::SirenOwned() {
    const std::optional<CarProperty> car = car_record::OfCurrentCar();
    // States from kOff (0) up count as owned, so a siren switched off stays bought; kNeverBought
    // (-1) or a missing record does not.
    return car && car->carPoliceLight >= Siren::kOff;
}

void ZD_UI_Siren::CheckPurchase() {
    purchased = false;
    shop::Show(buyButton, true);
    if (!FindFirst<Siren>()) return;
    purchased = index == CarProperty::kNone || SirenOwned();
    shop::Show(buyButton, !purchased);
    if (priceText) priceText->text = purchased ? std::string() : FormatAmount(price.Value());
}

void ZD_UI_Siren::Upgrade() {
    const bool owned = SirenOwned();
    // Switching off a siren never bought keeps it never bought; one not bought cannot be switched on.
    if (owned) {
        const int state = index == CarProperty::kNone ? Siren::kOff : index;
        car_record::ChangeCurrentCar([state](CarProperty& car) { car.carPoliceLight = state; });
        Database::Instance().Save(true);
    }
    if (owned || index == CarProperty::kNone) {
        if (const Ref<Siren> manager = FindFirst<Siren>()) manager->Upgrade(owned ? index : Siren::kNeverBought);
    }
    CheckPurchase();
}

void ZD_UI_Siren::ShowPopup() {
    shop::Confirm({price.Value(), true}, ss, ScreenAction(this, &ZD_UI_Siren::Buy), "SIREN");
}

void ZD_UI_Siren::Buy() {
    if (index == CarProperty::kNone) return;
    if (SirenOwned()) {
        Upgrade();
        return;
    }
    // The purchase puts kOn in the record before Upgrade runs; on a siren still unowned, Upgrade
    // would do no more than refresh this tile.
    const bool bought = shop::Buy({price.Value(), true}, [](CarProperty& car) { car.carPoliceLight = Siren::kOn; });
    if (!bought) return;
    Upgrade();
    shop::PlayPurchaseSound(Object(), purchaseSound);
}

}  // namespace dravelin
