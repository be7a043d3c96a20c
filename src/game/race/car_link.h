#pragma once

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace dravelin {

// What the race asks of the car that a player drives, on the car's root object. The car simulation answers it; so
// can a plain body.
class CarLink : public Component {
public:
    // km/h, whichever way.
    virtual float Speed() const = 0;
    // The player may drive it.
    virtual bool CanControl() const = 0;
    virtual void SetCanControl(bool canControl) = 0;
    virtual bool EngineRunning() const = 0;
    virtual void SetEngineRunning(bool running) = 0;
    virtual bool HighBeam() const = 0;
    virtual void SetLowBeam(bool on) = 0;
    virtual void SetHighBeam(bool on) = 0;
    // World position of the centre of mass.
    virtual Vec3 CenterOfMass() const = 0;
    // Degrees of the front wheels at full lock.
    virtual float MaxSteerAngle() const = 0;
};

}  // namespace dravelin
