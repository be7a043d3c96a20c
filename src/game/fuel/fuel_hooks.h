#pragma once

namespace dravelin {

// What fuel gives the features beside it.
struct FuelHooks {
    // Puts the fuel start guard in front of the showroom's start and the race's restart, gives bought cars a full
    // tank, and starts the service with the first scene.
    static void Install();
};

}  // namespace dravelin
