#pragma once

#include <functional>

namespace dravelin {

class SceneObject;
struct CarProperty;

// What a car's own components need of the garage, which stands on them. The garage installs these at start-up; until
// then a car has no shop to write into and no spoiler holder.
struct CarHooks {
    // The older shop's working copy of the shown car, which the chassis changes write into; null while there is none.
    static inline std::function<CarProperty*()> workingCopy;
    // Writes the working copy back to the record, as the older shop saves a tuning.
    static inline std::function<void()> saveWorkingCopy;
    // The object of the car's spoiler manager among its children, inactive ones included; null without one.
    static inline std::function<SceneObject*(SceneObject& car)> spoilerHolder;
};

}  // namespace dravelin
