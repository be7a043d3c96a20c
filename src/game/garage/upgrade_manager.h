#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/record/database.h"

namespace dravelin {

class ZD_VehicleUpgrade_Engine;
class ZD_VehicleUpgrade_Brake;
class ZD_VehicleUpgrade_Handling;
class ZD_VehicleUpgrade_NOS;
class ZD_VehicleUpgrade_Speed;

// The five upgrade classes of a car model, on child objects: each writes its performance value from the current
// car's stored level when the car is enabled.
class ZD_VehicleUpgrade_UpgradeManager : public Component {
public:
    Ref<ZD_VehicleUpgrade_Engine> engine;
    Ref<ZD_VehicleUpgrade_Brake> brake;
    Ref<ZD_VehicleUpgrade_Handling> handling;
    Ref<ZD_VehicleUpgrade_NOS> nos;
    Ref<ZD_VehicleUpgrade_Speed> speed;
    // Mirror `prop` as it was taken at Initialize, not the live record.
    int engineLevel = 0, brakeLevel = 0, handlingLevel = 0, speedLevel = 0;
    bool nosState = false;
    CarMap prop;
    std::string ccn;

    // The first manager of the loaded scenes.
    static Ref<ZD_VehicleUpgrade_UpgradeManager> Instance();

    // Puts the stored customisation on the model; the car's applier calls it each time the car is enabled.
    virtual void Initialize();
    void UpGra();
    void CustoInfo() { UpGra(); }
    void UpgradeEngine();
    void UpgradeHandling();
    void UpgradeBrake();
    void UpgradeSpeed();
    void UpgradeNOS();
    // Sets a model up: finds or makes a child of each class's name with its component.
    void Reset();
};

}  // namespace dravelin
