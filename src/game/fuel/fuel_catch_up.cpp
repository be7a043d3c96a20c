/*
 * Turns the time away into units gained and a new wait, as a pure calculation on its arguments.
 */
#include "game/fuel/fuel_catch_up.h"

#include <cmath>

namespace dravelin {

CarFuelDBInfo CatchUpFuel(const CarFuelDBInfo& stored, const CarFuelInfo& info, float elapsedSeconds) {
    const int max = info.maxFuelAmount;
    const float period = info.fillingtoFuelTime;
    const float remaining = stored.remainingFuel;
    int gained = 0;
    float nextRemaining = CarFuelDBInfo::kNoTimer;
    // Long absences end here, which also keeps the whole periods below few enough for an int.
    if (elapsedSeconds >= remaining + period * static_cast<float>(max - stored.currentFuel + 1)) {
        gained = max;
    } else if (elapsedSeconds < remaining) {
        nextRemaining = remaining - elapsedSeconds;
    } else {
        const float sinceFirst = elapsedSeconds - remaining;
        const int whole = static_cast<int>(std::floor(sinceFirst / period));
        gained = whole + 1;
        // With a period of 300, a tank of 5, 2 units and 100 seconds left, 500 seconds away gain 2
        // units and leave 200 to wait.
        nextRemaining = period - (sinceFirst - period * static_cast<float>(whole));
    }
    const int total = stored.currentFuel + gained;
    if (total < max) return {total, nextRemaining};
    return {max, CarFuelDBInfo::kNoTimer};
}

}  // namespace dravelin
