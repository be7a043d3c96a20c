#include "content/content.h"

#include "content/scenes/front_scenes.h"
#include "content/scenes/player_cars_asset.h"
#include "content/scenes/roadwisp_properties.h"
#include "content/screens/popups/popups.h"
#include "vehicle/car_builder.h"

namespace dravelin {

void RegisterContent() {
    // Each area of content adds its registration here as it is written.
    // The plain drivable cars; the dressed models registered after them take their names.
    RegisterCarTemplates();
    scenes::RegisterRoadwispProperties();
    scenes::RegisterPlayerCars();
    screens::RegisterPopupTemplates();
    scenes::RegisterFrontScenes();
}

}  // namespace dravelin
