#pragma once

#include "engine/core/quaternion.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace dravelin {

class CarController;

// Turns a steering wheel with the car's steering, about the wheel's own axis.
class SteeringWheelTurn : public Component {
public:
    static constexpr float kDegreesAtFullLock = 220;

    Ref<CarController> car;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Quat rest_;
};

}  // namespace dravelin
