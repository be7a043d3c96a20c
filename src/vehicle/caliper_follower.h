#pragma once

#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace dravelin {

class CarWheel;

// Keeps a brake caliper on its wheel: it rises and falls and steers with the rim, but does not spin. It sits beside
// the wheel's model, below the same holder, where the car model placed it.
class CaliperFollower : public Component {
public:
    Ref<CarWheel> wheel;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Vec3 seat_;
};

}  // namespace dravelin
