#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/record/car_property.h"

namespace dravelin {

class CarController;

// One upgrade class of a car model. It turns the current car's stored level into a performance value of the car:
// stock at level 0, `maxValue` at the top level, evenly between.
class ZD_VehicleUpgrade_Level : public Component {
public:
    static constexpr int kTopLevel = 5;
    static constexpr float kNotTaken = -1;

    // The car's stock value, taken from it at the first Initialize.
    float defaultValue = kNotTaken;
    float maxValue = 0;

    int Level() const { return level_; }
    // A level above the top is ignored.
    void SetLevel(int level);

    void Initialize();
    void UpdateStats();
    float ValueAt(int storedLevel) const;

protected:
    explicit ZD_VehicleUpgrade_Level(float startMax) : maxValue(startMax) {}

    virtual float Present(const CarController& car) const = 0;
    virtual void Write(CarController& car, float value) const = 0;
    virtual int StoredLevel(const CarProperty& car) const = 0;
    virtual std::string_view Suffix() const = 0;

private:
    void OnUpdate() override;
    CarController* Car();
    void WriteStoredLevel();

    Ref<CarController> car_;
    int level_ = 0;
};

// Maximum engine torque.
class ZD_VehicleUpgrade_Engine : public ZD_VehicleUpgrade_Level {
public:
    static constexpr float kStartMax = 750;  // N m
    ZD_VehicleUpgrade_Engine() : ZD_VehicleUpgrade_Level(kStartMax) {}

protected:
    float Present(const CarController& car) const override;
    void Write(CarController& car, float value) const override;
    int StoredLevel(const CarProperty& car) const override { return car.carCurrentPowerLvl; }
    std::string_view Suffix() const override { return "EngineLevel"; }
};

// Brake torque.
class ZD_VehicleUpgrade_Brake : public ZD_VehicleUpgrade_Level {
public:
    static constexpr float kStartMax = 4000;  // N m
    ZD_VehicleUpgrade_Brake() : ZD_VehicleUpgrade_Level(kStartMax) {}

protected:
    float Present(const CarController& car) const override;
    void Write(CarController& car, float value) const override;
    int StoredLevel(const CarProperty& car) const override { return car.carCurrentBrakeLvl; }
    std::string_view Suffix() const override { return "BrakeLevel"; }
};

// Both steering assists, which take the same strength.
class ZD_VehicleUpgrade_Handling : public ZD_VehicleUpgrade_Level {
public:
    static constexpr float kStartMax = 0.4f;
    ZD_VehicleUpgrade_Handling() : ZD_VehicleUpgrade_Level(kStartMax) {}

protected:
    float Present(const CarController& car) const override;
    void Write(CarController& car, float value) const override;
    int StoredLevel(const CarProperty& car) const override { return car.carCurrentGripLvl; }
    std::string_view Suffix() const override { return "HandlingLevel"; }
};

// Top speed.
class ZD_VehicleUpgrade_Speed : public ZD_VehicleUpgrade_Level {
public:
    static constexpr float kStartMax = 280;  // km/h
    ZD_VehicleUpgrade_Speed() : ZD_VehicleUpgrade_Level(kStartMax) {}

protected:
    float Present(const CarController& car) const override;
    void Write(CarController& car, float value) const override;
    int StoredLevel(const CarProperty& car) const override { return car.carCurrentSpeedLvl; }
    std::string_view Suffix() const override { return "SpeedLevel"; }
};

// Nitrous, fitted or not.
class ZD_VehicleUpgrade_NOS : public Component {
public:
    static constexpr std::string_view kSuffix = "NOS";

    bool nosState = false;

    void Initialize();
    void UpdateStats();

private:
    void ApplySwitch();

    Ref<CarController> car_;
};

}  // namespace dravelin
