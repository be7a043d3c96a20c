#include "content/content.h"

#include "content/cars/car_content.h"
#include "content/screens/ads/house_ads.h"
#include "content/screens/race/race_screens.h"
#include "content/sound/register_sounds.h"

namespace dravelin {

void RegisterContent() {
    RegisterCars();
    screens::InstallHouseAds();
    RegisterSounds();
    screens::RegisterRaceScreenTemplates();
}

}  // namespace dravelin
