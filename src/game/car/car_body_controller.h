#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/quaternion.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "game/car/body_visuals.h"

namespace dravelin {

class CarController;
class MeshRenderer;
class SceneObject;
class ZD_CarCamera;

// The visible side of a drivable car that the simulation never sees: the outside body or the cockpit as the camera
// asks, the body leaning under braking and acceleration without showing the real vehicle's large pitch and roll, its
// catalogue name for the garage's managers, and in the showroom the brake calipers seated at the height of whichever
// rims are fitted.
class CarBodyController : public Component {
public:
    // A part that turns with the leaning body although it does not hang under it.
    struct BodyPitchTarget {
        Ref<SceneObject> transform;
        Vec3 defaultVehicleLocalPosition;
        Quat defaultVehicleLocalRotation;
    };

    // The camera step that shows the cockpit.
    static constexpr int kInteriorCameraCount = 2;
    // Convertible parts show only on this highway.
    static constexpr int kConvertibleSceneIndex = 4;

    // Whether this client drives a networked car; unset, every car is driven here. The online race installs it.
    static inline std::function<bool(const SceneObject& car)> viewIsMine;

    Ref<SceneObject> m_CarBodyExterior;
    Ref<SceneObject> m_CarBodyInterior;
    Ref<SceneObject> m_SwheelLOW, m_SwheelHIGH;
    BodyVisualSettings visuals;
    std::string cName;
    bool cabrio = false;
    Ref<SceneObject> cabExt, cabInt;
    Ref<SceneObject> FLC, FRC, RLC, RRC;
    bool isOnlineCar = false;
    // The last rim index shown on the car.
    int cJ = -1;

    // The garage's rim tiles report the rim shown; the stock rim is also stored as the current car's.
    void CalOn(int wI);
    void CaliperFix() { SeatCalipers(); }
    void OtherCaliperFix() { SeatCalipers(); }
    void InteriorON();
    void ExteriorON();
    void SwheelON() { ShowLowSteeringWheel(true); }
    void SwheelOff() { ShowLowSteeringWheel(false); }
    void Camera();
    void SetCameraController(Ref<CarController> kvrv3) { vehicle_ = kvrv3; }

    const BodyPitch& Pitch() const { return pitch_; }
    const std::vector<BodyPitchTarget>& PitchTargets() const { return bodyPitchTargets_; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void SeatCalipers();
    void ShowLowSteeringWheel(bool on);
    std::array<Ref<SceneObject>, 4> Calipers() const { return {FLC, FRC, RLC, RRC}; }
    bool KeepsExteriorObjectInCockpit() const;
    void StepBodyPitch(float seconds);
    void CacheBodyPitchTargets();
    void AddPlateBodyTarget(SceneObject& plate);
    void AddBodyPitchTarget(const Ref<SceneObject>& target);

    Ref<CarController> vehicle_;
    Ref<ZD_CarCamera> camera_;
    BodyPitch pitch_;
    Quat exteriorRelative_, interiorRelative_;
    Vec3 bodyPitchPivotLocalPosition_;
    std::vector<BodyPitchTarget> bodyPitchTargets_;
    std::vector<Ref<MeshRenderer>> exteriorRenderers_;
    std::vector<bool> exteriorRendererDefaultStates_;
    std::array<Vec3, 4> caliperSeats_{};
    // The targets were last collected before the car's customisation had loaded.
    bool targetsBeforeLoad_ = false;
};

}  // namespace dravelin
