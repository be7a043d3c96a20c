#pragma once

#include "game/fuel/fuel_info.h"
#include "game/record/car_fuel_db_info.h"

namespace dravelin {

// The fuel of one car after `elapsedSeconds` with the game closed: units come back one a period, the first once the
// stored remaining time has run. A negative time (a clock set back) gains nothing and lengthens the wait.
CarFuelDBInfo CatchUpFuel(const CarFuelDBInfo& stored, const CarFuelInfo& info, float elapsedSeconds);

}  // namespace dravelin
