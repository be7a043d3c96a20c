#pragma once

namespace dravelin {

// Offers the catalogue's cars, the rims and the traffic library as templates.
void RegisterCars();

}  // namespace dravelin
