#include "game/garage/car_customization_market.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/car/car_customization.h"
#include "game/garage/car_record.h"
#include "game/garage/garage_hooks.h"
#include "game/garage/main_menu_handler.h"
#include "game/record/database.h"
#include "vehicle/car_controller.h"

namespace dravelin {

namespace {

Ref<CarCustomization> ShownCustomization() {
    const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance();
    if (!showroom || !showroom->currentCar) return nullptr;
    return showroom->currentCar->Object().Get<CarCustomization>();
}

}  // namespace

void CarCustomizationMarketManager::LoadCarProperties() {
    const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance();
    if (!showroom || !showroom->currentCar) return;
    // The model is a copy of its template; the record knows the car by its catalogue name.
    carName = car_record::WithoutClone(showroom->currentCar->Object().Name());
    if (const std::optional<CarProperty> car = car_record::Of(carName)) buyedCarProperty = *car;
}

void CarCustomizationMarketManager::Save(bool isUpgrade) {
    Database& record = Database::Instance();
    if (carName != record.CurrentCar()) {
        Log::Warning("The shop's car {} is not the current car {}; the current car is saved", carName,
                     record.CurrentCar());
        carName = record.CurrentCar();
    }
    // Only what this shop edits goes onto the stored entry, so parts bought elsewhere since the copy was taken stay.
    CarMap cars = record.CarCustomizationInfos();
    CarProperty& stored = cars[carName];
    if (isUpgrade) {
        stored.carCurrentPowerLvl = buyedCarProperty.carCurrentPowerLvl;
        stored.carCurrentBrakeLvl = buyedCarProperty.carCurrentBrakeLvl;
        stored.carCurrentGripLvl = buyedCarProperty.carCurrentGripLvl;
        stored.carCurrentNitroLvl = buyedCarProperty.carCurrentNitroLvl;
    } else {
        stored.carFrontSuspension = buyedCarProperty.carFrontSuspension;
        stored.carRearSuspension = buyedCarProperty.carRearSuspension;
        stored.carSpacerFront = buyedCarProperty.carSpacerFront;
        stored.carSpacerRear = buyedCarProperty.carSpacerRear;
        stored.carJantSize = buyedCarProperty.carJantSize;
        stored.carBodyColor = buyedCarProperty.carBodyColor;
    }
    record.SetCarCustomizationInfos(cars);
    if (const Ref<CarCustomization> shown = ShownCustomization()) shown->currentCarProperty = stored;
    record.Save(true);
    if (GarageHooks::saveUserData) GarageHooks::saveUserData();
}

}  // namespace dravelin
