/*
 * Connects the buttons and texts of the older upgrade shop to the market and to the car on
 * display. Showing the panel loads the market's working values, and each update reads the stored
 * levels again, so a changed level shows without a signal from the purchase. Stored levels belong
 * to the current car of the record, while putting back the chassis works on the car that the
 * showroom holds.
 */
#include "game/garage/older_shop_panel.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "game/car/car_customization_performance.h"
#include "game/garage/car_performance_ui.h"
#include "game/garage/main_menu_handler.h"
#include "game/record/database.h"
#include "vehicle/car_controller.h"

namespace dravelin {

using Market = CarCustomizationMarketManager;

void OlderShopPanel::OnEnable() {
    if (market) market->LoadCarProperties();
    if (performance) performance->GetSuspensionValue();
}

void OlderShopPanel::OnUpdate() {
    const std::string& car = Database::Instance().CurrentCar();
    for (const OlderUpgradeRow& row : rows) {
        const int stored = Market::StoredLevel(row.category, car);
        if (row.levelText)
            row.levelText->text = "LEVEL " + std::to_string(stored) + "/" + std::to_string(Market::kTopLevel);
        // With level 1 stored only the button for level 2 is usable; at the top level none is.
        // Levels count from 1, the array from 0.
        for (int level = 1; level <= Market::kTopLevel; ++level)
            if (const Ref<Selectable>& button = row.levels[static_cast<size_t>(level - 1)])
                button->interactable = level == stored + 1;
    }
}

void OlderShopPanel::Buy(Market::Category category, int level) {
    if (!market) return;
    // The purchase calls take no level, so the confirm call before each one is what hands it to
    // the market.
    switch (category) {
        case Market::Power:
            market->UpgradePowerLevelConfirmPanel(level);
            market->UpgradePowerLevel();
            break;
        case Market::Brake:
            market->UpgradeBrakeLevelConfirmPanel(level);
            market->UpgradeBrakeLevel();
            break;
        case Market::Grip:
            market->UpgradeGripLevelConfirmPanel(level);
            market->UpgradeGripLevel();
            break;
        case Market::Nitro:
            market->UpgradeNitroLevelConfirmPanel(level);
            market->UpgradeNitroLevel();
            break;
    }
}

void OlderShopPanel::SaveChassis() {
    if (market) market->Save(false);
}

void OlderShopPanel::PutBack() {
    const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance();
    const Ref<CarCustomizationPerformance> chassis =
        showroom && showroom->currentCar ? showroom->currentCar->Object().Get<CarCustomizationPerformance>() : nullptr;
    if (!chassis) return;
    chassis->DefaultFrontSuspension();
    chassis->DefaultRearSuspension();
    chassis->DefaultSpacerFront();
    chassis->DefaultSpacerRear();
    chassis->DefaultJantSize();
}

}  // namespace dravelin
