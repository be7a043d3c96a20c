#include "content/content.h"

#include "content/cars/car_content.h"
#include "content/sound/register_sounds.h"

namespace dravelin {

void RegisterContent() {
    // Each area of content adds its registration here as it is written.
    RegisterCars();
    RegisterSounds();
}

}  // namespace dravelin
