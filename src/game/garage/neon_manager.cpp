/*
 * Lights at most one neon colour by switching the whole list off before switching one index on.
 * Initialize takes that index from the current car's record, while Upgrade takes it from the
 * caller and saves it to the preferences, not to the record.
 */
#include "game/garage/neon_manager.h"

#include "engine/prefs/preference_store.h"
#include "game/car/car_record.h"

namespace dravelin {

void ZD_VehicleUpgrade_NeonManager::DisableAll() {
    neon_.Gather(Object());
    neon_.AllOff();
}

void ZD_VehicleUpgrade_NeonManager::Initialize() {
    DisableAll();
    const std::optional<CarProperty> car = car_record::OfCurrentCar();
    selectedIndex = car ? car->currentCarNeon : CarProperty::kNone;
    neon_.SwitchOn(selectedIndex);
}

void ZD_VehicleUpgrade_NeonManager::Upgrade(int index) {
    selectedIndex = index;
    neon_.AllOff();
    neon_.SwitchOn(index);
    const std::string root = car_record::RootName(*this);
    if (const std::string colour = ColourName(index); !colour.empty()) PlainPrefs().SetInt(root + colour, 1);
    PlainPrefs().SetInt(root + std::string(kSelectedNeonKey), selectedIndex);
}

// Array order is index order, unlike the fields' order: yellow is 3, orange 4, white 5.
std::string ZD_VehicleUpgrade_NeonManager::ColourName(int index) const {
    const std::array<const std::string*, kNamedColours> names = {&red, &green, &blue, &yellow, &orange, &white};
    return index >= 0 && index < kNamedColours ? *names[static_cast<size_t>(index)] : std::string();
}

}  // namespace dravelin
