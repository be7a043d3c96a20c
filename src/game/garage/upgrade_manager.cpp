/*
 * Ties the upgrade components on a car model's children to the current car's stored levels.
 * Initialize takes the car's name and the car map from the database, looks the components up and
 * starts each one found; it has to run before the Upgrade methods, which do nothing for a
 * component that is null. UpGra fills the mirror fields from `prop`, so they follow the map that
 * Initialize took.
 */
#include "game/garage/upgrade_manager.h"

#include "engine/scene/lookup.h"
#include "engine/scene/scene_object.h"
#include "game/garage/upgrade_components.h"

namespace dravelin {

namespace {

template <class T>
void FindOrMake(SceneObject& manager, std::string_view name, Ref<T>& field) {
    // A child that has the name but lacks the component is not reused: the code falls through and
    // adds another child of the same name.
    if (const Ref<SceneObject> child = manager.FindChild(name))
        if (const Ref<T> found = child->Get<T>()) {
            field = found;
            return;
        }
    field = &manager.AddChild(std::string(name)).Add<T>();
}

// One level up, written to the car at once; false without the component.
bool RaiseLevel(ZD_VehicleUpgrade_Level* component) {
    if (!component) return false;
    component->SetLevel(component->Level() + 1);
    component->UpdateStats();
    // True means only that there was a component; the result does not tell whether the level went
    // up.
    return true;
}

}  // namespace

Ref<ZD_VehicleUpgrade_UpgradeManager> ZD_VehicleUpgrade_UpgradeManager::Instance() {
    return FindFirst<ZD_VehicleUpgrade_UpgradeManager>();
}

void ZD_VehicleUpgrade_UpgradeManager::UpGra() {
    const auto found = prop.find(ccn);
    // A car without an entry in the map leaves the mirror fields at their earlier values.
    if (found == prop.end()) return;
    const CarProperty& car = found->second;
    if (engine) engineLevel = car.carCurrentPowerLvl;
    if (brake) brakeLevel = car.carCurrentBrakeLvl;
    if (handling) handlingLevel = car.carCurrentGripLvl;
    // Nitrous has no steps here, so any level other than 0 counts as fitted.
    if (nos) nosState = car.carCurrentNitroLvl != 0;
    if (speed) speedLevel = car.carCurrentSpeedLvl;
}

void ZD_VehicleUpgrade_UpgradeManager::Initialize() {
    ccn = Database::Instance().CurrentCar();
    prop = Database::Instance().CarCustomizationInfos();
    UpGra();
    engine = Object().GetInChildren<ZD_VehicleUpgrade_Engine>();
    brake = Object().GetInChildren<ZD_VehicleUpgrade_Brake>();
    handling = Object().GetInChildren<ZD_VehicleUpgrade_Handling>();
    nos = Object().GetInChildren<ZD_VehicleUpgrade_NOS>();
    speed = Object().GetInChildren<ZD_VehicleUpgrade_Speed>();
    if (engine) engine->Initialize();
    if (brake) brake->Initialize();
    if (handling) handling->Initialize();
    if (nos) nos->Initialize();
    if (speed) speed->Initialize();
}

void ZD_VehicleUpgrade_UpgradeManager::UpgradeEngine() {
    // Of the upgrade methods only this one calls Save itself; the upgrade tile's BuyUpgrade saves
    // after whichever of them it has called.
    if (RaiseLevel(engine.Get())) Database::Instance().Save(true);
}

void ZD_VehicleUpgrade_UpgradeManager::UpgradeHandling() {
    RaiseLevel(handling.Get());
}

void ZD_VehicleUpgrade_UpgradeManager::UpgradeBrake() {
    RaiseLevel(brake.Get());
}

void ZD_VehicleUpgrade_UpgradeManager::UpgradeSpeed() {
    RaiseLevel(speed.Get());
}

void ZD_VehicleUpgrade_UpgradeManager::UpgradeNOS() {
    if (!nos) return;
    nos->nosState = true;
    nos->UpdateStats();
}

void ZD_VehicleUpgrade_UpgradeManager::Reset() {
    SceneObject& manager = Object();
    FindOrMake(manager, "Engine", engine);
    FindOrMake(manager, "Brake", brake);
    FindOrMake(manager, "Handling", handling);
    FindOrMake(manager, "NOS", nos);
    FindOrMake(manager, "Speed", speed);
}

}  // namespace dravelin
