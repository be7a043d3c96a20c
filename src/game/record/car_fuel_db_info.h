#pragma once

#include "engine/core/json_record.h"

namespace dravelin {

// The stored fuel of one car.
struct CarFuelDBInfo {
    static constexpr float kNoTimer = -1;

    int currentFuel = 0;
    // Seconds until the next unit comes back; kNoTimer while none is on its way.
    float remainingFuel = kNoTimer;

    void Members(JsonMembers& member) { member("currentFuel", currentFuel), member("remainingFuel", remainingFuel); }
    bool operator==(const CarFuelDBInfo&) const = default;
};

}  // namespace dravelin
