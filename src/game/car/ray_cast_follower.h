#pragma once

#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace dravelin {

class SceneObject;

// Keeps a follower object on the ground below this one, turned with it on the chosen axes.
class RayCastFollower : public Component {
public:
    // Objects with names at least this long also pass on their pitch and roll.
    static constexpr size_t kLongNameLength = 10;
    // The ray starts this far below the object, so that it leaves the object's own body.
    static constexpr float kRayDropMetres = 0.5f;

    Ref<SceneObject> Following;
    Vec3 RayDirection{0, -20, 0};
    Vec3 Offset{0, 0.2f, 0};
    bool rotationX = false, rotationY = true, rotationZ = false;
    // The follower belongs to a traffic car: it travels on its own and goes with the car.
    bool isTrollCars = false;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Vec3 defaultRotation_;
};

}  // namespace dravelin
