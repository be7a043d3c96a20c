#pragma once

#include <string>

#include "game/common/singleton_behaviour.h"
#include "game/record/car_property.h"

namespace dravelin {

// The older upgrade shop's hold on the current car's record: a working copy that its upgrades, the chassis sliders
// and the body paint edit, written back by Save.
class CarCustomizationMarketManager : public SingletonBehaviour<CarCustomizationMarketManager> {
public:
    CarProperty buyedCarProperty;
    std::string carName;

    // Takes the copy of the car on display in the garage.
    void LoadCarProperties();
    // Puts what this shop edits onto the current car's stored entry, saves and uploads. With `isUpgrade` that is the
    // four upgrade levels; otherwise the chassis values and the body colour.
    void Save(bool isUpgrade);
};

}  // namespace dravelin
