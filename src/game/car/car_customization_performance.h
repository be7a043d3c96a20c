#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/record/car_property.h"

namespace dravelin {

class CarController;
class CarCustomization;

// The chassis of a car model as the older upgrade shop edits it: spring targets, camber, front spacer and rim size on
// the wheels, each change also written into the shop's working copy of the record; and three-step performance tables.
class CarCustomizationPerformance : public Component {
public:
    static constexpr int kSteps = 3;
    static constexpr float kUnset = -1;

    Ref<CarCustomization> carCustomization;
    Ref<CarController> kvr;

    // Editor data of the model; 0 (or -1 for the spacers) takes the model's own on creation.
    float carFrontSuspension = 0;
    float carRearSuspension = 0;
    float carCamber = 0;
    float carJantSize = 0;
    float carSpacerFront = kUnset;
    float carSpacerRear = kUnset;
    float PowerUpgradeS1 = 0;

    std::map<int, float> SteeringUpgrade, PowerUpgrade;
    std::map<int, int> TopSpeedUpgrade, BrakeUpgrade;
    int carCurrentPowerLvl = 0, carCurrentBrakeLvl = 0, carCurrentGripLvl = 0, carCurrentNitroLvl = 0;
    std::vector<float> nitroUpgradeLimit = {0, 100, 150, 250};
    float nitroMaxValue = 0;
    float JantScale = 1;
    float FLtemp = 0, FRtemp = 0;

    void UpdateFrontSuspension(bool isUpdate);
    void UpdateRearSuspension(bool isUpdate);
    void UpdateCamber(bool isUpdate);
    void UpdateSpacerFront(bool isUpdate);
    void UpdateJantSize(bool isUpdate);
    void ChangedFrontSuspension(float value);
    void ChangedRearSuspension(float value);
    void ChangedCamber(float value);
    void ChangedSpacerFront(float value);
    void ChangedSpacerRear(float value) { carSpacerRear = value; }
    void ChangedJantSize(float value);
    // Back to the record copy's value, or the model's own where the record has none; into the working copy too. The
    // spring targets go back to the model's own.
    void DefaultFrontSuspension();
    void DefaultRearSuspension();
    // Only applies the present value again.
    void DefaultCamber() { UpdateCamber(true); }
    void DefaultSpacerFront();
    // Into the field and the working copy, not onto the wheels.
    void DefaultSpacerRear();
    void DefaultJantSize();

    // The three-step tables on the car, from the record copy's levels; a level above the last step counts as it.
    void LoadPerformance();
    // The travel limits of a slider for a stock spring target: [highest, lowest].
    static std::vector<float> SuspensionDownLimitCreate(float stockTargetPos);

private:
    void OnCreate() override;
    void BuildTables();
    // The record copy's value of a field when it holds one, else `own`.
    float Stored(float CarProperty::*field, float own, bool (*held)(float)) const;

    // What the model came with, for a record that never held a value.
    float ownFrontSuspension_ = 0, ownRearSuspension_ = 0, ownSpacerFront_ = 0, ownSpacerRear_ = 0, ownJantSize_ = 1;
};

}  // namespace dravelin
