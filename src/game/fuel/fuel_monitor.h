#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "game/fuel/fuel_event_type.h"

namespace dravelin {

// The fuel gauge: units over the tank, and a plus while the car is not full.
class FuelMonitor : public Component {
public:
    static constexpr float kCheckSeconds = 1;

    std::string currentCar;
    Ref<Text> currentFuelText;
    Ref<SceneObject> plusObject;

    void UpdateFuelUI();
    void CurrentCarControl();
    // Opens the refill panel for the car shown.
    void ShowFuelInfo();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnFuelEvent(const std::string& car, FuelEventType type);
};

}  // namespace dravelin
