#pragma once

#include <string_view>
#include <vector>

#include "content/cars/car_shape.h"
#include "content/cars/wheel_mesh.h"

namespace dravelin {

// The cars on sale, in the catalogue's order, each under its catalogue name.
const std::vector<CarShape>& CatalogueCars();
// Null for a name that is not in the catalogue.
const CarShape* FindCatalogueCar(std::string_view name);
// The rims that can be fitted instead of a car's own, by rim index.
const std::vector<RimStyle>& RimStyles();
inline constexpr float kRimRadiusMetres = 0.33f;
inline constexpr float kRimWidthMetres = 0.23f;

// Offers a template for every car and every rim ("Rim 0" and on).
void RegisterCatalogueCars();

}  // namespace dravelin
