#pragma once

namespace dravelin {

// Joins the online race to the features it runs through: the race's spawn, announcements and way out, the
// traffic's master and copies, the opponent's look and fuel, and the menu's online switch. Each asks the installed
// realtime service; without one the game races alone.
struct OnlineRaceHooks {
    static constexpr const char* kPlayerVehicles = "Plexo Player Vehicles/";
    static constexpr const char* kTrafficVehicles = "Plexo Traffic Vehicles/";

    static void Install();
};

}  // namespace dravelin
