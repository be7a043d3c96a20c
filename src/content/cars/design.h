#pragma once

#include "content/cars/car_shape.h"

namespace dravelin {

// A car's proportions, from which its outline follows: lengths in metres, heights above the road.
struct Proportions {
    float length = 4.5f;
    float width = 1.8f;
    float wheelRadius = 0.32f;
    float frontOverhang = 0.9f;
    float rearOverhang = 0.95f;
    float floor = 0.17f;
    float beltFront = 0.88f;  // At the front axle; the nose falls away in front of it.
    float beltRear = 0.98f;   // At the rear axle.
    float noseDrop = 0.24f;
    float tailDrop = 0.14f;
    float roofHeight = 1.42f;
    float screenFoot = 1.05f;  // z where the windscreen meets the bonnet.
    float screenRake = 0.72f;  // How far the windscreen reaches back, along z.
    float roofLength = 0.9f;
    float rearRake = 0.55f;  // How far the rear screen reaches back from the roof.
};

// The outline for those proportions; dress (colour, grille, lamps) stays at its defaults.
CarShape Design(const char* name, const Proportions& p);

}  // namespace dravelin
