#pragma once

#include <vector>

#include "content/cars/car_shape.h"
#include "engine/core/vector.h"

namespace dravelin {

enum class TrafficKind { Hatchback, SedanSmall, SedanLarge, Sportscar, SuvLarge, VanCommercial, TruckMedium };

// One model of the traffic library, and the body box that a traffic car showing it should have: the model is made so
// that, stretched onto that box as traffic cars stretch their models, what is seen is what is hit.
struct TrafficModel {
    TrafficKind kind;
    const char* templateName;
    bool heavy;  // Trucks and vans, for buses and lorries.
    CarShape shape;
    Vec3 bodySize;  // Width, height and length of the body box, in metres, standing on the ground at the origin.
};

const std::vector<TrafficModel>& TrafficModels();

// Offers a template for each model under its name ("Traffic Hatchback" and so on).
void RegisterTrafficModels();

}  // namespace dravelin
