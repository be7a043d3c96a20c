#pragma once

#include <string>

#include "engine/scene/component.h"

namespace dravelin {

// Counts down, in real time, to the next unit of one car.
class FuelTimer : public Component {
public:
    std::string carName;
    float remainingTime = -1;    // Seconds.
    float maxFillingTimer = -1;  // Seconds a unit.
    bool isActiveTimer = false;

    void CreateNewTimer(const std::string& car, float remaining, float period);
    // A stopped timer, or one with no time left when the player's data has just arrived, first gets a full period.
    void StartTimer(bool onUserDataReceived = false);
    void StopTimer() { isActiveTimer = false; }
    void UpdateRemainingTime(float time, bool reset = false);
    // Stops and hands the unit to the service.
    void FillTheFuel();

private:
    void OnUpdate() override;
};

}  // namespace dravelin
