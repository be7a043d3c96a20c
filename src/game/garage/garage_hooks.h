#pragma once

#include <functional>
#include <string>

namespace dravelin {

class SceneObject;

// What the showroom needs from features built beside or above it. Each installs its part at start-up; until then the
// showroom goes on without it.
struct GarageHooks {
    // Gives a newly bought car its fuel: full, with no refill running.
    static inline std::function<void(const std::string& carName)> addFuelRecord;
    // Asked before a race is loaded; false keeps the showroom (the guard shows why).
    static inline std::function<bool()> canStartRace;
    // Creates or removes the handler of online races.
    static inline std::function<void(bool online)> setOnline;
    // A showroom model was made from its template; it may lose what only a race shows.
    static inline std::function<void(SceneObject& car)> showroomCarCreated;
};

}  // namespace dravelin
