/*
 * Puts chassis values and upgrade levels on a car's wheels and controller. On creation it notes
 * the model's own wheel places and rim scale, builds the upgrade tables from the controller's
 * figures at that moment, then applies or adopts the chassis values and keeps the results as
 * defaults to return to. Later changes store a value, push it to the wheels and, except for
 * camber, write it to the garage's working copy. That copy is fetched through a hook on each use
 * and may be absent.
 */
#include "game/car/car_customization_performance.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "game/car/car_customization.h"
#include "game/car/car_hooks.h"
#include "vehicle/car_controller.h"

namespace dravelin {

namespace {

constexpr float kSteering[CarCustomizationPerformance::kSteps] = {0.41f, 0.63f, 0.8f};
constexpr float kBrakeSteps[CarCustomizationPerformance::kSteps] = {1.03f, 1.06f, 1.1f};
constexpr float kTopSpeedSteps[CarCustomizationPerformance::kSteps] = {1.02f, 1.04f, 1.07f};
constexpr float kPowerSteps[CarCustomizationPerformance::kSteps - 1] = {1.06f, 1.1f};

CarProperty* WorkingCopy() {
    return CarHooks::workingCopy ? CarHooks::workingCopy() : nullptr;
}

template <class Each>
void ForWheels(CarController* car, bool front, Each&& each) {
    if (!car) return;
    for (const Ref<CarWheel>& wheel : car->wheels)
        if (wheel && wheel->IsFront() == front) each(*wheel);
}

// Level 0 (or below) has no step; beyond the last step counts as the last.
int StepOf(int level) {
    // With three steps, level 5 counts as 3. A level of -1 stays -1, which is why callers test for
    // above 0 before they index a table.
    return std::min(level, CarCustomizationPerformance::kSteps);
}

}  // namespace

void CarCustomizationPerformance::OnCreate() {
    carCustomization = Object().Get<CarCustomization>();
    kvr = Object().Get<CarController>();
    CarProperty* copy =
        carCustomization && carCustomization->currentCarProperty ? &*carCustomization->currentCarProperty : nullptr;
    const Ref<CarWheel> fl = kvr ? kvr->Wheel(WheelPlace::FrontLeft) : nullptr;
    const Ref<CarWheel> fr = kvr ? kvr->Wheel(WheelPlace::FrontRight) : nullptr;
    const Ref<CarWheel> rr = kvr ? kvr->Wheel(WheelPlace::RearRight) : nullptr;
    // These must be read before UpdateSpacerFront moves the wheels, as it measures from them.
    if (fl) FLtemp = fl->Object().LocalPosition().x;
    if (fr) FRtemp = fr->Object().LocalPosition().x;
    // The tables build on the controller's present torque and speed, so they have to be ready
    // before LoadPerformance overwrites those; built afterwards, they would stack upgrade on
    // upgrade.
    BuildTables();

    // A value above 0 is put on the wheels; otherwise the model's own is taken over from the right
    // wheel and noted in the record copy, if there is one. Passing false keeps this set-up out of
    // the working copy.
    if (carFrontSuspension > 0) {
        UpdateFrontSuspension(false);
    } else if (fr) {
        carFrontSuspension = fr->targetPosition;
        if (copy) copy->carFrontSuspension = carFrontSuspension;
    }
    if (carRearSuspension > 0) {
        UpdateRearSuspension(false);
    } else if (rr) {
        carRearSuspension = rr->targetPosition;
        if (copy) copy->carRearSuspension = carRearSuspension;
    }
    if (carSpacerFront != kUnset) {
        UpdateSpacerFront(false);
    } else {
        carSpacerFront = 0;
        if (copy) copy->carSpacerFront = 0;
    }
    if (carSpacerRear == kUnset) {
        carSpacerRear = 0;
        if (copy) copy->carSpacerRear = 0;
    }
    // The size, not the side: a rim fitted on the left is mirrored.
    if (fl && fl->model) JantScale = std::abs(fl->model->LocalScale().x);
    if (carJantSize > 0) {
        UpdateJantSize(false);
    } else {
        carJantSize = 1;
        if (copy) copy->carJantSize = 1;
    }
    // Taken last, when unset values have been filled in, so the Default methods have a usable
    // value to return to.
    ownFrontSuspension_ = carFrontSuspension;
    ownRearSuspension_ = carRearSuspension;
    ownSpacerFront_ = carSpacerFront;
    ownSpacerRear_ = carSpacerRear;
    ownJantSize_ = carJantSize;
}

float CarCustomizationPerformance::Stored(float CarProperty::*field, float own, bool (*held)(float)) const {
    if (!carCustomization || !carCustomization->currentCarProperty) return own;
    // The check differs by field because 0 means different things: a rim size of 0 is unset and
    // gives own, while a spacer of 0 is a real choice and is returned.
    const float stored = (*carCustomization->currentCarProperty).*field;
    return held(stored) ? stored : own;
}

namespace {

// A size above nothing; a spacer is unset at -1.
bool IsSize(float value) {
    return value > 0;
}
bool IsSpacer(float value) {
    return value != CarProperty::kUntuned;
}

}  // namespace

// The record's suspension fields hold the tuning's travel in metres, not a spring target: the model's own target is
// the default.
void CarCustomizationPerformance::DefaultFrontSuspension() {
    ChangedFrontSuspension(ownFrontSuspension_);
}

void CarCustomizationPerformance::DefaultRearSuspension() {
    ChangedRearSuspension(ownRearSuspension_);
}

void CarCustomizationPerformance::DefaultSpacerFront() {
    ChangedSpacerFront(Stored(&CarProperty::carSpacerFront, ownSpacerFront_, IsSpacer));
}

void CarCustomizationPerformance::DefaultSpacerRear() {
    carSpacerRear = Stored(&CarProperty::carSpacerRear, ownSpacerRear_, IsSpacer);
    if (CarProperty* copy = WorkingCopy()) copy->carSpacerRear = carSpacerRear;
}

void CarCustomizationPerformance::DefaultJantSize() {
    ChangedJantSize(Stored(&CarProperty::carJantSize, ownJantSize_, IsSize));
}

void CarCustomizationPerformance::BuildTables() {
    if (!kvr) return;
    float brake = kvr->brakeTorque, top = kvr->maxSpeed, power = PowerUpgradeS1;
    for (int step = 0; step < kSteps; ++step) {
        // Each integer step is cut to whole units before the next builds on it.
        brake = static_cast<float>(static_cast<int>(brake * kBrakeSteps[step]));
        top = static_cast<float>(static_cast<int>(top * kTopSpeedSteps[step]));
        // Step 1 keeps the starting power, so there is one factor fewer: 100 gives 100, 106 and
        // 116.6. Entry 0 of the tables is not written here, as level 0 has no step.
        if (step > 0) power *= kPowerSteps[step - 1];
        BrakeUpgrade[step + 1] = static_cast<int>(brake);
        TopSpeedUpgrade[step + 1] = static_cast<int>(top);
        PowerUpgrade[step + 1] = power;
        SteeringUpgrade[step + 1] = kSteering[step];
    }
}

void CarCustomizationPerformance::LoadPerformance() {
    if (!carCustomization || !carCustomization->currentCarProperty || !kvr) return;
    const CarProperty& car = *carCustomization->currentCarProperty;
    carCurrentPowerLvl = car.carCurrentPowerLvl;
    carCurrentBrakeLvl = car.carCurrentBrakeLvl;
    carCurrentGripLvl = car.carCurrentGripLvl;
    carCurrentNitroLvl = car.carCurrentNitroLvl;
    if (const int grip = StepOf(carCurrentGripLvl); grip > 0) kvr->steerHelperLinearVelStrength = SteeringUpgrade[grip];
    if (const int brake = StepOf(carCurrentBrakeLvl); brake > 0) kvr->brakeTorque = BrakeUpgrade[brake];
    if (const int power = StepOf(carCurrentPowerLvl); power > 0) {
        kvr->maxSpeed = TopSpeedUpgrade[power];
        kvr->RefreshGearing();
    }
    // Clamped at both ends, unlike the other levels, since level 0 reads an entry here too and a
    // negative one would fall outside the table.
    nitroMaxValue = nitroUpgradeLimit[static_cast<size_t>(std::clamp(carCurrentNitroLvl, 0, kSteps))];
}

std::vector<float> CarCustomizationPerformance::SuspensionDownLimitCreate(float stockTargetPos) {
    // Tested from the highest limit down, so 0.65 fails the first test and takes the second pair.
    if (stockTargetPos >= 0.7f) return {0.82f, 0.25f};
    if (stockTargetPos >= 0.6f) return {0.77f, 0.22f};
    return {0.74f, 0.2f};
}

void CarCustomizationPerformance::UpdateFrontSuspension(bool isUpdate) {
    ForWheels(kvr.Get(), true, [this](CarWheel& wheel) { wheel.targetPosition = carFrontSuspension; });
    if (CarProperty* copy = WorkingCopy(); copy && isUpdate) copy->carFrontSuspension = carFrontSuspension;
}

void CarCustomizationPerformance::UpdateRearSuspension(bool isUpdate) {
    ForWheels(kvr.Get(), false, [this](CarWheel& wheel) { wheel.targetPosition = carRearSuspension; });
    if (CarProperty* copy = WorkingCopy(); copy && isUpdate) copy->carRearSuspension = carRearSuspension;
}

// Camber goes to front and rear wheels alike and is not written to the working copy, so the flag
// has no use here.
void CarCustomizationPerformance::UpdateCamber(bool) {
    for (bool front : {true, false})
        ForWheels(kvr.Get(), front, [this](CarWheel& wheel) { wheel.camberDegrees = carCamber; });
}

void CarCustomizationPerformance::UpdateSpacerFront(bool isUpdate) {
    if (kvr) {
        const auto move = [](const Ref<CarWheel>& wheel, float x) {
            if (!wheel) return;
            Vec3 at = wheel->Object().LocalPosition();
            at.x = x;
            wheel->Object().SetLocalPosition(at);
        };
        // Both sides start from the places noted in OnCreate, so repeated calls do not add up.
        // Opposite signs move the wheels apart: -0.8 and 0.8 with a spacer of 0.05 give -0.85 and
        // 0.85.
        move(kvr->Wheel(WheelPlace::FrontLeft), FLtemp - carSpacerFront);
        move(kvr->Wheel(WheelPlace::FrontRight), FRtemp + carSpacerFront);
    }
    if (CarProperty* copy = WorkingCopy(); copy && isUpdate) copy->carSpacerFront = carSpacerFront;
}

void CarCustomizationPerformance::UpdateJantSize(bool isUpdate) {
    // Worked from JantScale and not from the present scale, so repeated changes do not compound.
    // copysign gives x back its sign: 1.2 at size 1.1 gives 1.32, or -1.32 on a mirrored rim.
    const float scale = JantScale * carJantSize;
    if (kvr)
        for (const Ref<CarWheel>& wheel : kvr->wheels)
            if (wheel && wheel->model)
                wheel->model->SetLocalScale({std::copysign(scale, wheel->model->LocalScale().x), scale, scale});
    if (CarProperty* copy = WorkingCopy(); copy && isUpdate) copy->carJantSize = carJantSize;
}

void CarCustomizationPerformance::ChangedFrontSuspension(float value) {
    carFrontSuspension = value;
    UpdateFrontSuspension(true);
}
void CarCustomizationPerformance::ChangedRearSuspension(float value) {
    carRearSuspension = value;
    UpdateRearSuspension(true);
}
void CarCustomizationPerformance::ChangedCamber(float value) {
    carCamber = value;
    UpdateCamber(true);
}
void CarCustomizationPerformance::ChangedSpacerFront(float value) {
    carSpacerFront = value;
    UpdateSpacerFront(true);
}
void CarCustomizationPerformance::ChangedJantSize(float value) {
    carJantSize = value;
    UpdateJantSize(true);
}

}  // namespace dravelin
