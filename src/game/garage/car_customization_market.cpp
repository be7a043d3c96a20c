/*
 * Sells upgrade levels one step at a time and writes the shop's edits into the current car's
 * stored entry. A confirm step notes the level asked for; BuyLevel checks it against the stored
 * level, takes the cash, updates the working copy and calls Save. Save merges only its own group
 * of fields into the record, refreshes the car on display and then saves and uploads. The chassis
 * and paint edits use the same working copy and reach the record through Save(false).
 */
#include "game/garage/car_customization_market.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/account/online_requests.h"
#include "game/car/car_customization.h"
#include "game/car/car_record.h"
#include "game/garage/car_customization_manager.h"
#include "game/garage/main_menu_handler.h"
#include "game/garage/older_price_tables.h"
#include "game/garage/shop.h"
#include "game/record/database.h"
#include "vehicle/car_controller.h"

namespace dravelin {

namespace {

using Market = CarCustomizationMarketManager;

// Ties a category to its price row prefix, its level field in the car's entry and the field
// holding the requested level, so that BuyLevel needs no code per category.
struct Kind {
    const char* row;  // Followed by the level.
    int CarProperty::*level;
    int Market::*requested;
};

Kind KindOf(Market::Category category) {
    switch (category) {
        case Market::Power:
            return {"CarPowerLevel", &CarProperty::carCurrentPowerLvl, &Market::upgradePowerLevel};
        case Market::Grip:
            return {"CarGripLevel", &CarProperty::carCurrentGripLvl, &Market::upgradeGripLevel};
        case Market::Brake:
            return {"CarBrakeLevel", &CarProperty::carCurrentBrakeLvl, &Market::upgradeBrakeLevel};
        case Market::Nitro:
            break;
    }
    // Nitro leaves the switch and is answered here, which gives every path a return value.
    return {"CarNitroLevel", &CarProperty::carCurrentNitroLvl, &Market::upgradeNitroLevel};
}

Ref<CarCustomization> ShownCustomization() {
    const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance();
    if (!showroom || !showroom->currentCar) return nullptr;
    return showroom->currentCar->Object().Get<CarCustomization>();
}

}  // namespace

int CarCustomizationMarketManager::PriceOf(Category category, int level) {
    // The row name is prefix plus level: Power at level 2 looks up "CarPowerLevel2".
    const CustomizationInfos* row = CarCustomizationInfos::Row(KindOf(category).row + std::to_string(level));
    return row ? row->Price.Value() : 0;
}

int CarCustomizationMarketManager::StoredLevel(Category category, const std::string& name) {
    const int CarProperty::*level = KindOf(category).level;
    if (const Ref<CarCustomizationManager> levels = CarCustomizationManager::Instance()) {
        switch (category) {
            case Power:
                return levels->GetPowerLevel(name);
            case Grip:
                return levels->GetGripLevel(name);
            case Brake:
                return levels->GetBrakeLevel(name);
            case Nitro:
                return levels->GetNitroLevel(name);
        }
    }
    // Without a manager instance the level is read straight from the record; either way a car
    // without an entry counts as level 0.
    const std::optional<CarProperty> car = car_record::Of(name);
    return car ? (*car).*level : 0;
}

void CarCustomizationMarketManager::LoadCarProperties() {
    const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance();
    if (!showroom || !showroom->currentCar) return;
    // The model is a copy of its template; the record knows the car by its catalogue name.
    carName = car_record::WithoutClone(showroom->currentCar->Object().Name());
    if (const std::optional<CarProperty> car = car_record::Of(carName)) buyedCarProperty = *car;
}

void CarCustomizationMarketManager::BuyLevel(Category category) {
    // Blocks a second purchase begun while this one runs, for example by a listener of the events
    // below. Each later exit has to clear the flag, or the shop would stay locked.
    if (isUpgrade) return;
    isUpgrade = true;
    if (carName.empty()) LoadCarProperties();
    const Kind kind = KindOf(category);
    const int next = StoredLevel(category, carName) + 1;
    int level = this->*kind.requested;
    // The stored level decides. With level 1 stored and 3 requested, level 2 is bought at level
    // 2's price; with 3 stored, next is 4 and the top-level check ends the purchase.
    if (level != next) {
        Log::Error("leveller aynı değil. database baz alındı.");
        level = next;
    }
    if (level > kTopLevel) {
        isUpgrade = false;
        return;
    }
    const int price = PriceOf(category, level);
    Database& record = Database::Instance();
    if (record.Cash() >= price) {
        // The subtraction is done in 64 bits, and the comparison above keeps the result from going
        // below zero.
        record.SetCash(std::int64_t{record.Cash().Value()} - price);
        // The other levels as stored now, so that a stale copy does not take back a level bought elsewhere.
        if (const std::optional<CarProperty> stored = car_record::Of(carName)) {
            for (const Category each : {Power, Grip, Brake, Nitro})
                buyedCarProperty.*KindOf(each).level = (*stored).*KindOf(each).level;
        }
        // Must follow the refresh above, which would otherwise put the old level back.
        buyedCarProperty.*kind.level = level;
        Save(true);
        // The purchase is already saved at this point, so an exception from a listener is only
        // logged and the flag below still gets cleared.
        try {
            animEvent.Raise(false);
            // upgradeLevel carries no argument; its listeners can learn the kind only from this
            // field, so it is set first.
            upgradeCategory = category;
            upgradeLevel.Raise();
        } catch (const std::exception& error) {
            Log::Error("Araç Geliştirme Animasyonlarında Hata Var. {}", error.what());
        }
        Log::Info("Current Cash {}", record.Cash().Value());
    } else {
        Log::Error("Para Yok");
        NotEnoughMoney();
    }
    isUpgrade = false;
}

void CarCustomizationMarketManager::NotEnoughMoney() {
    if (notEnoughMoneyPanel) {
        notEnoughMoneyPanel->SetActive(true);
    } else {
        shop::ShowNotEnoughMoney();
    }
}

// The parameter hides the member of the same name: here it selects the group of fields to write
// and says nothing about a purchase in progress.
void CarCustomizationMarketManager::Save(bool isUpgrade) {
    Database& record = Database::Instance();
    if (carName != record.CurrentCar()) {
        Log::Warning("The shop's car {} is not the current car {}; the current car is saved", carName,
                     record.CurrentCar());
        carName = record.CurrentCar();
    }
    if (const Ref<CarCustomizationManager> levels = CarCustomizationManager::Instance()) levels->Load();
    // Only what this shop edits goes onto the stored entry, so parts bought elsewhere since the copy was taken stay.
    CarMap cars = record.CarCustomizationInfos();
    // Refers into the local map, so nothing reaches the record until SetCarCustomizationInfos. A
    // car without an entry gets a default one here.
    CarProperty& stored = cars[carName];
    if (isUpgrade) {
        stored.carCurrentPowerLvl = buyedCarProperty.carCurrentPowerLvl;
        stored.carCurrentBrakeLvl = buyedCarProperty.carCurrentBrakeLvl;
        stored.carCurrentGripLvl = buyedCarProperty.carCurrentGripLvl;
        stored.carCurrentNitroLvl = buyedCarProperty.carCurrentNitroLvl;
    } else {
        // The chassis sliders' heights are spring targets, while the entry's suspension fields hold the travel that
        // the tuning panel saves and the race puts on the car: they stay as they are.
        stored.carSpacerFront = buyedCarProperty.carSpacerFront;
        stored.carSpacerRear = buyedCarProperty.carSpacerRear;
        stored.carJantSize = buyedCarProperty.carJantSize;
        stored.carBodyColor = buyedCarProperty.carBodyColor;
    }
    record.SetCarCustomizationInfos(cars);
    // The model on display receives the whole merged entry, including fields this shop does not
    // edit.
    if (const Ref<CarCustomization> shown = ShownCustomization()) shown->currentCarProperty = stored;
    record.Save(true);
    // The upload hook may be unset; it runs after the local save, when the record already holds
    // the change.
    if (OnlineRequests::saveUserData) OnlineRequests::saveUserData();
}

}  // namespace dravelin
