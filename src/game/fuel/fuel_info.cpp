/*
 * Holds tank size, refill period and refill price by car name, in a table built on first use and
 * unchanged afterwards, so pointers from Find stay valid while the game runs.
 */
#include "game/fuel/fuel_info.h"

namespace dravelin {

namespace {

// An empty common tank takes 5 times 300 seconds, or 25 minutes, to refill, or costs 20 gold.
constexpr float kSecondsPerUnit = 300;
constexpr int kGoldPerUnit = 4;
constexpr int kCommonTank = 5;

}  // namespace

const std::map<std::string, CarFuelInfo, std::less<>>& FuelInfo::CarFuelInfos() {
    static const auto table = [] {
        std::map<std::string, CarFuelInfo, std::less<>> rows;
        const auto add = [&](const char* car, int tank) {
            rows.emplace(car, CarFuelInfo{tank, kSecondsPerUnit, kGoldPerUnit});
        };
        add("Skala", 10);
        add("PlayerCar1", 8);
        add("PlayerCar2", 7);
        for (const char* car : {"PlayerCar3", "PlayerCar4", "PlayerCar5", "Coupe", "Jeep", "Pickup", "Sedan", "M3_E36",
                                "M3_E46", "T-100", "350z", "C63", "f10", "Leon", "Rocco"}) {
            add(car, kCommonTank);
        }
        return rows;
    }();
    return table;
}

const CarFuelInfo* FuelInfo::Find(std::string_view car) {
    const auto& table = CarFuelInfos();
    const auto found = table.find(car);
    // An unknown car gives null, which callers must test for.
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace dravelin
