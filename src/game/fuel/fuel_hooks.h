#pragma once

namespace dravelin {

// What fuel gives the features beside it.
struct FuelHooks {
    // Puts the fuel start guard in front of the race's restart, and starts the service with the first scene.
    static void Install();
};

}  // namespace dravelin
