/*
 * Looks up a car's four upgrade levels, reloading the whole car map from the record for each
 * question.
 */
#include "game/garage/car_customization_manager.h"

namespace dravelin {

void CarCustomizationManager::Load() {
    carProperties = Database::Instance().CarCustomizationInfos();
}

int CarCustomizationManager::Level(const std::string& carName, int CarProperty::*level) {
    // Reloading first makes an upgrade saved a moment ago visible. It also replaces carProperties,
    // so references into the map do not survive a call. The member pointer picks which level is
    // read.
    Load();
    const auto found = carProperties.find(carName);
    return found != carProperties.end() ? found->second.*level : 0;
}

int CarCustomizationManager::GetPowerLevel(const std::string& carName) {
    return Level(carName, &CarProperty::carCurrentPowerLvl);
}

int CarCustomizationManager::GetBrakeLevel(const std::string& carName) {
    return Level(carName, &CarProperty::carCurrentBrakeLvl);
}

int CarCustomizationManager::GetGripLevel(const std::string& carName) {
    return Level(carName, &CarProperty::carCurrentGripLvl);
}

int CarCustomizationManager::GetNitroLevel(const std::string& carName) {
    return Level(carName, &CarProperty::carCurrentNitroLvl);
}

}  // namespace dravelin
