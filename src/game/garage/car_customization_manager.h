#pragma once

#include <string>

#include "game/common/singleton_behaviour.h"
#include "game/record/database.h"

namespace dravelin {

// Answers the stored upgrade levels of a car for the older upgrade shop, from a fresh read of the car map each time.
class CarCustomizationManager : public SingletonBehaviour<CarCustomizationManager> {
public:
    // The last car map read.
    CarMap carProperties;

    // 0 for a car without an entry.
    int GetPowerLevel(const std::string& carName);
    int GetBrakeLevel(const std::string& carName);
    int GetGripLevel(const std::string& carName);
    int GetNitroLevel(const std::string& carName);
    void Load();

private:
    int Level(const std::string& carName, int CarProperty::*level);
};

}  // namespace dravelin
