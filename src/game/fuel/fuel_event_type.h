#pragma once

namespace dravelin {

// What a fuel event says about its car.
enum class FuelEventType {
    Default = 0,
    ReduceTheFuel = 1,      // A unit was spent.
    FillTheFuel = 2,        // A timer ran out: one unit comes back.
    FuelTimerControl = 3,   // Fuel was added: restart the timer unless the car is full.
    FirstTimerControl = 4,  // After the catch-up: resume the timer from the stored time.
    UpdateFuelInfo = 5,
    ChangeCurrentCar = 6,
    NotEnoughFuel = 7,    // Open the refill panel for the car.
    FillTheFullFuel = 8,  // Fill the car to its maximum.
    ChangeCar = 9,        // The showroom now shows this car.
};

}  // namespace dravelin
