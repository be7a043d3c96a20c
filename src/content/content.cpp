#include "content/content.h"

#include "content/cars/car_content.h"
#include "content/scenes/traffic.h"
#include "content/screens/race/race_screens.h"
#include "content/sound/register_sounds.h"

namespace dravelin {

void RegisterContent() {
    RegisterCars();
    RegisterSounds();
    screens::RegisterRaceScreenTemplates();
    scenes::RegisterTraffic();
}

}  // namespace dravelin
