#include "game/garage/mod_handler.h"

#include "engine/scene/lookup.h"
#include "game/car/mod_applier.h"
#include "game/garage/main_menu_handler.h"
#include "game/garage/upgrade_manager.h"
#include "game/garage/wheel_manager.h"
#include "vehicle/car_controller.h"

namespace dravelin {

namespace {

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

}  // namespace

Ref<ZD_ModHandler> ZD_ModHandler::Instance() {
    return FindFirst<ZD_ModHandler>(Search::WithInactive);
}

void ZD_ModHandler::ChooseClass(SceneObject* activeClass) {
    for (const Ref<SceneObject>& panel : {wheelClass, upgradesClass}) {
        if (panel) panel->SetActive(false);
    }
    if (activeClass) activeClass->SetActive(true);
}

void ZD_ModHandler::CustoInfo() {
    ccn = Database::Instance().CurrentCar();
    prop = Database::Instance().CarCustomizationInfos();
}

void ZD_ModHandler::OnUpdate() {
    const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance();
    if (!showroom) return;
    CustoInfo();
    if (showroom->currentApplier) currentApplier = showroom->currentApplier->Get<ZD_ModApplier>();
    if (!currentApplier && showroom->currentCar) {
        currentApplier = showroom->currentCar->Object().GetInChildren<ZD_ModApplier>();
    }
    if (!currentApplier || !currentApplier->Controller()) return;
    if (upgradeButton) upgradeButton->interactable = static_cast<bool>(currentApplier->UpgradeManager());
    if (rimButton) rimButton->interactable = static_cast<bool>(currentApplier->WheelManager());

    const auto found = prop.find(ccn);
    if (found == prop.end() || !currentApplier->UpgradeManager()) return;
    const CarProperty& car = found->second;
    SetText(engineUpgradeLevel, std::to_string(car.carCurrentPowerLvl));
    SetText(handlingUpgradeLevel, std::to_string(car.carCurrentGripLvl));
    SetText(brakeUpgradeLevel, std::to_string(car.carCurrentBrakeLvl));
    SetText(speedUpgradeLevel, std::to_string(car.carCurrentSpeedLvl));
    SetText(nosUpgradeLevel, std::string(car.carCurrentNitroLvl >= 1 ? kNitroOn : kNitroOff));
}

}  // namespace dravelin
