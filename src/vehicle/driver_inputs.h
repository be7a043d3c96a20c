#pragma once

#include <functional>

namespace dravelin {

class CarController;

// What a driver asks of the car in one input step. Throttle, brake, handbrake and boost run 0..1, steer -1..1
// (positive to the right).
struct DriverInputs {
    float throttle = 0;
    float brake = 0;
    float steer = 0;
    float handbrake = 0;
    float boost = 0;
};

// Where a car's driver inputs come from: the player's devices, the network, or a script.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual DriverInputs Read(const CarController& car) = 0;
};

// Runs after the source in every input step, whoever drives the car, and may change what it asked for. Higher
// layers put their rules of driving here.
using InputFilter = std::function<void(const CarController& car, DriverInputs& inputs)>;

}  // namespace dravelin
