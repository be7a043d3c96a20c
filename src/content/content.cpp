/*
 * Gathers the registrations of cars, ads, sounds, world, scenes and screens behind one call. No
 * result is checked here, so new content needs just one more line.
 */
#include "content/content.h"

#include "content/cars/car_content.h"
#include "content/scenes/front_scenes.h"
#include "content/scenes/player_cars_asset.h"
#include "content/scenes/race_scenes.h"
#include "content/scenes/roadwisp_properties.h"
#include "content/scenes/traffic.h"
#include "content/screens/ads/house_ads.h"
#include "content/screens/fuel/fuel_screens.h"
#include "content/screens/lobby/lobby_screen.h"
#include "content/screens/options/options_menu.h"
#include "content/screens/popups/popups.h"
#include "content/screens/race/race_screens.h"
#include "content/sound/register_sounds.h"
#include "content/world/explosion.h"
#include "content/world/highway_road.h"

namespace dravelin {

void RegisterContent() {
    RegisterCars();
    screens::InstallHouseAds();
    RegisterSounds();
    RegisterExplosion();
    screens::RegisterRaceScreenTemplates();
    scenes::RegisterRoadwispProperties();
    scenes::RegisterPlayerCars();
    screens::RegisterPopupTemplates();
    scenes::RegisterFrontScenes();
    scenes::RegisterTraffic();
    world::RegisterHighwayRoads();
    // Race scenes look up their templates by name when they are built, not now, so the screen
    // templates registered below still come in time. The player car list likewise loads its car
    // templates inside its factory.
    scenes::RegisterRaceScenes();
    screens::RegisterOptionsMenuTemplate();
    screens::RegisterFuelTemplates();
    screens::RegisterLobbyTemplates();
}

}  // namespace dravelin
