#pragma once

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace dravelin {

class SceneObject;

// The visible side of a drivable car that the simulation never sees: its catalogue name for the garage's managers,
// and in the showroom the brake calipers seated at the height of whichever rims are fitted.
class CarBodyController : public Component {
public:
    std::string cName;
    Ref<SceneObject> FLC, FRC, RLC, RRC;
    bool isOnlineCar = false;
    // The last rim index shown on the car.
    int cJ = -1;

    // The garage's rim tiles report the rim shown; the stock rim is also stored as the current car's.
    void CalOn(int wI);
    void CaliperFix() { SeatCalipers(); }
    void OtherCaliperFix() { SeatCalipers(); }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void SeatCalipers();
    std::array<Ref<SceneObject>, 4> Calipers() const { return {FLC, FRC, RLC, RRC}; }

    std::array<Vec3, 4> caliperSeats_{};
};

}  // namespace dravelin
