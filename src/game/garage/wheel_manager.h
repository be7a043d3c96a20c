#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace dravelin {

class CarController;
class SceneObject;

// Fits a car model's rims: the stored one when the car is enabled, and whatever the garage's rim tiles ask for.
class ZD_VehicleUpgrade_WheelManager : public Component {
public:
    static constexpr std::string_view kSelectedWheelKey = "SelectedWheel";

    Ref<CarController> carController;
    Ref<SceneObject> FLC, FRC, RLC, RRC;
    // A catalogue rim is fitted.
    bool calR = false;
    int wI = -1;

    // Puts the stored customisation on the model; the car's applier calls it each time the car is enabled.
    virtual void Initialize();
    // Stores the rim as the current car's when asked, then fits it; -1 brings the stock wheels back.
    void UpdateWheel(int wheelIndex, bool save);

private:
    Routine CheckWheel();
    void Fit(int wheelIndex);
    void RestoreStockWheels();
};

}  // namespace dravelin
