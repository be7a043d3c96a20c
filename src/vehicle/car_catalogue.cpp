/*
 * Holds the fixed table of cars and hands out views into it. The rows fill CarSpec by position, so
 * a field moved or inserted in that struct shifts the meaning of the columns after it. The last
 * field, nitrous, is not given and keeps its default of true in each row. The limits lie above the
 * stock values throughout, which leaves the upgrades room: the first car can go from 165 to 300 N
 * m and from 170 to 205 km/h.
 */
#include "vehicle/car_catalogue.h"

#include <array>

namespace dravelin {
namespace {

// Short names for the drive column; BuildCar turns the value into the set of driven wheels.
constexpr DriveWheels kFront = DriveWheels::Front;
constexpr DriveWheels kRear = DriveWheels::Rear;
constexpr DriveWheels kAll = DriveWheels::All;

// name, stock {torque, brake, handling, top}, limits {torque, brake, handling, top}, mass, drive, lock, wheelbase,
// track, wheel radius, length, width, height.
// clang-format off
constexpr std::array<CarSpec, 18> kCars{{
    {"Skala",      {165, 2000, 0.10, 170}, {300, 3400, 0.30, 205}, 1180, kFront, 38, 2.58, 1.50, 0.31, 4.2, 1.78, 1.45},
    {"PlayerCar1", {230, 2200, 0.12, 200}, {380, 3600, 0.32, 235}, 1300, kRear, 38, 2.62, 1.55, 0.32, 4.4, 1.82, 1.38},
    {"PlayerCar2", {260, 2300, 0.13, 210}, {420, 3700, 0.33, 245}, 1350, kRear, 38, 2.65, 1.56, 0.33, 4.5, 1.84, 1.36},
    {"PlayerCar3", {300, 2400, 0.14, 220}, {460, 3800, 0.34, 255}, 1400, kAll, 38, 2.68, 1.58, 0.33, 4.6, 1.86, 1.35},
    {"PlayerCar4", {360, 2600, 0.16, 240}, {540, 4000, 0.36, 280}, 1450, kAll, 37, 2.70, 1.60, 0.34, 4.6, 1.90, 1.30},
    {"PlayerCar5", {450, 2800, 0.18, 255}, {680, 4200, 0.38, 315}, 1500, kRear, 36, 2.72, 1.62, 0.34, 4.7, 1.94, 1.22},
    {"Coupe",      {330, 2500, 0.15, 235}, {500, 3900, 0.35, 270}, 1380, kRear, 38, 2.60, 1.58, 0.33, 4.5, 1.86, 1.30},
    {"Jeep",       {340, 2600, 0.10, 190}, {520, 3800, 0.30, 225}, 1900, kAll, 36, 2.80, 1.62, 0.38, 4.6, 1.92, 1.80},
    {"Pickup",     {380, 2700, 0.10, 195}, {560, 3900, 0.30, 230}, 2050, kRear, 36, 3.10, 1.64, 0.38, 5.3, 1.95, 1.80},
    {"Sedan",      {400, 2700, 0.16, 250}, {600, 4100, 0.37, 300}, 1600, kRear, 37, 2.85, 1.60, 0.34, 4.9, 1.88, 1.45},
    {"M3_E36",     {320, 2400, 0.15, 230}, {480, 3800, 0.35, 265}, 1350, kRear, 38, 2.70, 1.50, 0.32, 4.4, 1.71, 1.34},
    {"M3_E46",     {370, 2600, 0.16, 245}, {560, 4000, 0.37, 290}, 1450, kRear, 38, 2.73, 1.52, 0.33, 4.5, 1.78, 1.37},
    {"T-100",      {520, 3000, 0.20, 270}, {750, 4500, 0.40, 335}, 1450, kAll, 36, 2.70, 1.66, 0.35, 4.6, 1.98, 1.18},
    {"350z",       {350, 2500, 0.16, 240}, {520, 3900, 0.36, 280}, 1450, kRear, 38, 2.65, 1.54, 0.33, 4.3, 1.82, 1.32},
    {"C63",        {480, 2900, 0.18, 260}, {700, 4300, 0.38, 320}, 1650, kRear, 37, 2.76, 1.58, 0.34, 4.7, 1.84, 1.42},
    {"f10",        {440, 2800, 0.17, 250}, {650, 4200, 0.37, 305}, 1700, kRear, 37, 2.97, 1.60, 0.34, 4.9, 1.86, 1.46},
    {"Leon",       {280, 2300, 0.14, 225}, {440, 3700, 0.34, 255}, 1300, kFront, 38, 2.64, 1.54, 0.32, 4.3, 1.80, 1.43},
    {"Rocco",      {290, 2300, 0.14, 225}, {450, 3700, 0.34, 260}, 1320, kFront, 38, 2.58, 1.57, 0.32, 4.3, 1.81, 1.40},
}};
// clang-format on

}  // namespace

// The table lives as long as the program, so this span and the pointers from FindCarSpec stay
// valid and are not the caller's to free.
std::span<const CarSpec> CarCatalogue() {
    return kCars;
}

const CarSpec* FindCarSpec(std::string_view name) {
    for (const CarSpec& car : kCars) {
        // The match is exact, including case: "f10" finds a car and "F10" does not.
        if (car.name == name) return &car;
    }
    return nullptr;
}

}  // namespace dravelin
