#pragma once

#include <span>
#include <string_view>

#include "vehicle/drivetrain.h"

namespace dravelin {

// The four values that the upgrades raise. Torque in N m at the peak, brake torque for the whole car, handling as
// the strength of both steering assists, top speed in km/h.
struct CarPerformance {
    float engineTorque = 0;
    float brakeTorque = 0;
    float handling = 0;
    float topSpeed = 0;
};

// One drivable car: its stock values, the limits its upgrades reach, and its build.
struct CarSpec {
    std::string_view name;
    CarPerformance stock;
    CarPerformance limits;
    float massKilograms = 1300;
    DriveWheels drive = DriveWheels::Rear;
    float steerAngleDegrees = 38;
    float wheelbaseMetres = 2.6f;
    float trackMetres = 1.56f;
    float wheelRadiusMetres = 0.33f;
    float lengthMetres = 4.4f;
    float widthMetres = 1.85f;
    float heightMetres = 1.35f;
    bool nitrous = true;
};

// Every car that the game sells, in showroom order.
std::span<const CarSpec> CarCatalogue();
// Null when there is no such car.
const CarSpec* FindCarSpec(std::string_view name);

}  // namespace dravelin
