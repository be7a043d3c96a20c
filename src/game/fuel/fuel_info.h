#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/scrambled.h"

namespace dravelin {

// How much fuel one car holds and what a refill costs it.
struct CarFuelInfo {
    Scrambled<int> maxFuelAmount;        // Units.
    Scrambled<float> fillingtoFuelTime;  // Seconds to bring back one unit.
    Scrambled<int> fillToFuelPrice;      // Gold per missing unit.
};

// The fixed fuel table of every car, by its catalogue name.
struct FuelInfo {
    static const std::map<std::string, CarFuelInfo, std::less<>>& CarFuelInfos();
    // Null for a car that is not in the table.
    static const CarFuelInfo* Find(std::string_view car);
};

}  // namespace dravelin
