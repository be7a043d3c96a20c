#pragma once

#include "engine/core/json.h"

namespace dravelin {

// What a scripted run tells of an online race, so that the two players' runs can be set side by side: the opponent's
// car (where it is and how many of its parts are drawn) and each traffic car that is switched on, by its view, with
// the model and paint it shows and where it is. An empty object outside a race.
Json DescribeOnlineRace();

}  // namespace dravelin
