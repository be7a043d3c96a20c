#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/quaternion.h"
#include "engine/core/ref.h"

namespace dravelin {

class CarController;
class SceneObject;
class Template;

// The cars of the scene as the player sees them: which one the player drives and which camera shows it.
class VehicleManager {
public:
    // Builds the car from the template there. Null, with the object destroyed, when the template holds no car.
    static CarController* Spawn(const Template& recipe, Vec3 position, Quat rotation, bool registerAsPlayer,
                                bool controllable, bool engineRunning);
    // Makes the car the player's, driven by the player's devices unless it already has a source.
    static void RegisterPlayerVehicle(CarController& car, bool controllable, bool engineRunning);
    // Hands control to the car or takes it away.
    static void SetControl(CarController& car, bool controllable);

    static Ref<CarController> ActivePlayerVehicle() { return active_; }
    static Ref<SceneObject> ActivePlayerCamera() { return camera_; }
    static void SetActivePlayerCamera(SceneObject* camera) { camera_ = camera; }

    // Asks the cameras for the next view.
    static void ChangeCamera() { CameraChangeRequested.Raise(); }

    static inline Event<CarController&> ActiveVehicleChanged;
    static inline Event<> CameraChangeRequested;

private:
    static inline Ref<CarController> active_;
    static inline Ref<SceneObject> camera_;
};

}  // namespace dravelin
