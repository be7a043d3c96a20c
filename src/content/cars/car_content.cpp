/*
 * Passes registration on to the catalogue first, then to the traffic library.
 */
#include "content/cars/car_content.h"

#include "content/cars/catalogue_cars.h"
#include "content/cars/traffic_library.h"

namespace dravelin {

void RegisterCars() {
    RegisterCatalogueCars();
    RegisterTrafficModels();
}

}  // namespace dravelin
