#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/common/singleton_behaviour.h"

namespace dravelin {

// The record side of a car purchase, and the garage's start-up.
class GarageManager : public SingletonBehaviour<GarageManager> {
public:
    Ref<SceneObject> currentButton;
    bool carBuyed = false;
    int selectCarIndex = -2;
    bool firstGarage = true;

    Event<> carChanged;

    // Records a bought car: owned, a fresh customisation record, current, fuelled, saved and uploaded. The price must
    // have been taken already, so that no saved or uploaded record holds the car without it.
    void AddCar(const std::string& carName);

    void FirstCarSpawn(bool carBuyed, const std::string& carName);
    void ShowCar(const std::string& carName, bool isCurrent, SceneObject* currentSelectButton);
    void CarChanged();

protected:
    // Neither the duplicate check nor the unregistration of the base runs for it.
    void OnCreate() override {}
    void OnDestroy() override {}
    void OnStart() override;
};

}  // namespace dravelin
