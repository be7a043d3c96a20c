#pragma once

#include "vehicle/car_catalogue.h"

namespace dravelin {

class CarController;
class SceneObject;

// Builds a drivable car of that spec on the root, in the car's stock state and not yet controllable:
//
//   root                 Rigidbody, CarController
//     Body               the solid box
//     COM                the centre of mass
//     Wheel Colliders    FL FR RL RR, each a CarWheel at the top of its travel
//     Wheels             FL FR RL RR, each holding the visible wheel "Model"
//     Lights             the lamps
CarController& BuildCar(SceneObject& root, const CarSpec& spec);

}  // namespace dravelin
