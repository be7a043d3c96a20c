/*
 * Puts a CarController behind the CarLink interface, so race code can read a car's speed, centre
 * of mass and steering limit, and switch its engine, lights and control, without depending on the
 * simulation's own type.
 */
#pragma once

#include "game/race/car_link.h"
#include "vehicle/car_controller.h"

namespace dravelin {

// The race's view of a car of the car simulation.
class VehicleCarLink : public CarLink {
public:
    float Speed() const override;
    bool CanControl() const override;
    void SetCanControl(bool canControl) override;
    bool EngineRunning() const override;
    void SetEngineRunning(bool running) override;
    bool HighBeam() const override;
    void SetLowBeam(bool on) override;
    void SetHighBeam(bool on) override;
    Vec3 CenterOfMass() const override;
    float MaxSteerAngle() const override;

protected:
    void OnCreate() override;

private:
    Ref<CarController> car_;
};

}  // namespace dravelin
