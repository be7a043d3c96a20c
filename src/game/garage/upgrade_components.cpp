/*
 * Turns the upgrade levels in the current car's record into driving values. The shared base scales
 * between the car's stock value and a maximum, and reaches the car through the Present and Write
 * of the concrete upgrade; nitro is a mere switch and goes its own way. The value written follows
 * the level in the record, while the level kept in the preferences is only loaded and stored
 * beside it.
 */
#include "game/garage/upgrade_components.h"

#include <algorithm>
#include <string>

#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "game/car/car_record.h"
#include "vehicle/car_controller.h"

namespace dravelin {

void ZD_VehicleUpgrade_Level::SetLevel(int level) {
    // A level above the top is ignored, not cut down to it, so the previous level stays.
    if (level <= kTopLevel) level_ = level;
}

CarController* ZD_VehicleUpgrade_Level::Car() {
    if (!car_) car_ = Object().GetInParent<CarController>();
    return car_ ? car_.Get() : nullptr;
}

float ZD_VehicleUpgrade_Level::ValueAt(int storedLevel) const {
    // The cast keeps the division from dropping its fraction. With a stock value of 200 and a
    // maximum of 300, half the top level gives 250; levels outside the range end at 200 or 300.
    const float share = std::clamp(static_cast<float>(storedLevel) / kTopLevel, 0.0f, 1.0f);
    return defaultValue + (maxValue - defaultValue) * share;
}

void ZD_VehicleUpgrade_Level::Initialize() {
    CarController* car = Car();
    if (!car) return;
    // Taken once, before the first write. Taken again at a later Initialize, an upgraded 250 would
    // pass for stock and the upgrade would be added on top of it.
    if (defaultValue == kNotTaken) defaultValue = Present(*car);
    SetLevel(PlainPrefs().GetInt(car_record::RootName(*this) + std::string(Suffix()), 0));
    WriteStoredLevel();
}

void ZD_VehicleUpgrade_Level::UpdateStats() {
    WriteStoredLevel();
    PlainPrefs().SetInt(car_record::RootName(*this) + std::string(Suffix()), level_);
}

void ZD_VehicleUpgrade_Level::WriteStoredLevel() {
    CarController* car = Car();
    if (!car) return;
    const std::optional<CarProperty> record = car_record::OfCurrentCar();
    // Without a record the level is 0, which puts the car on its stock value.
    Write(*car, ValueAt(record ? StoredLevel(*record) : 0));
}

void ZD_VehicleUpgrade_Level::OnUpdate() {
    // A model whose stock value lies above the start maximum lifts the maximum with it.
    if (CarController* car = Car()) maxValue = std::max(maxValue, Present(*car));
}

float ZD_VehicleUpgrade_Engine::Present(const CarController& car) const {
    return car.maxEngineTorque;
}
void ZD_VehicleUpgrade_Engine::Write(CarController& car, float value) const {
    car.maxEngineTorque = value;
}

float ZD_VehicleUpgrade_Brake::Present(const CarController& car) const {
    return car.brakeTorque;
}
void ZD_VehicleUpgrade_Brake::Write(CarController& car, float value) const {
    car.brakeTorque = value;
}

float ZD_VehicleUpgrade_Handling::Present(const CarController& car) const {
    // One strength is enough to read, as Write gives both the same value.
    return car.steerHelperAngularVelStrength;
}
void ZD_VehicleUpgrade_Handling::Write(CarController& car, float value) const {
    car.steerHelperAngularVelStrength = value;
    car.steerHelperLinearVelStrength = value;
}

float ZD_VehicleUpgrade_Speed::Present(const CarController& car) const {
    return car.maxSpeed;
}
void ZD_VehicleUpgrade_Speed::Write(CarController& car, float value) const {
    car.maxSpeed = value;
    // Has to follow the new top speed, so that the gearing is refreshed with it already in place.
    car.RefreshGearing();
}

void ZD_VehicleUpgrade_NOS::Initialize() {
    // The key's presence alone counts, whatever number is stored under it.
    nosState = PlainPrefs().HasKey(car_record::RootName(*this) + std::string(kSuffix));
    ApplySwitch();
}

void ZD_VehicleUpgrade_NOS::UpdateStats() {
    ApplySwitch();
    if (nosState) PlainPrefs().SetInt(car_record::RootName(*this) + std::string(kSuffix), 1);
}

void ZD_VehicleUpgrade_NOS::ApplySwitch() {
    if (!car_) car_ = Object().GetInParent<CarController>();
    if (!car_) return;
    const std::optional<CarProperty> record = car_record::OfCurrentCar();
    // Nitro is on for any level other than 0 and off without a record; nosState has no say in it.
    car_->useNOS = record && record->carCurrentNitroLvl != 0;
}

}  // namespace dravelin
