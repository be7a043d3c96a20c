#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "game/fuel/fuel_event_type.h"
#include "game/fuel/fuel_timer.h"

namespace dravelin {

// One refill timer a car, each on a child object named after the car; made on demand, never removed.
class FuelTimerManager : public Component {
public:
    std::map<std::string, Ref<FuelTimer>> CarFuelTimerInfos;

    Ref<FuelTimer> GetFuelTimer(const std::string& car) const;
    bool ContainTimer(const std::string& car) const { return static_cast<bool>(GetFuelTimer(car)); }
    FuelTimer& CreateNewTimer(const std::string& car);

    // Called by the service before its first catch-up, so that resumed timers are heard.
    void Listen();

private:
    void OnCreate() override { Listen(); }
    void OnFuelEvent(const std::string& car, FuelEventType type);
    // The car's timer, made from its stored state when missing.
    FuelTimer& EnsureTimer(const std::string& car);

    bool listening_ = false;
};

}  // namespace dravelin
