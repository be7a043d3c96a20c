#include "content/content.h"

#include "content/cars/car_content.h"
#include "content/screens/fuel/fuel_screens.h"
#include "content/screens/options/options_menu.h"
#include "content/screens/race/race_screens.h"
#include "content/sound/register_sounds.h"

namespace dravelin {

void RegisterContent() {
    RegisterCars();
    RegisterSounds();
    screens::RegisterRaceScreenTemplates();
    screens::RegisterOptionsMenuTemplate();
    screens::RegisterFuelTemplates();
}

}  // namespace dravelin
