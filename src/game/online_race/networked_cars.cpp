/*
 * Adds the online components to a car's root, then passes it to the room's own preparation hook
 * when one is set.
 */
#include "game/online_race/networked_cars.h"

#include "engine/scene/scene_object.h"
#include "game/car/car_body_controller.h"
#include "game/lobby/realtime_room.h"
#include "game/online_race/mod_look_sync.h"
#include "game/online_race/plexo_network.h"
#include "game/online_race/traffic_car_sync.h"
#include "game/race/player_handler.h"
#include "game/race/vehicle_car_link.h"

namespace dravelin {

// Only a root with a CarController and no CarLink gets the vehicle link, so an existing link is
// not doubled. The preparation hook runs last, on the completed root.
void MakeNetworkedPlayerCar(SceneObject& root) {
    if (!root.Get<CarLink>() && root.Get<CarController>()) root.Add<VehicleCarLink>();
    root.GetOrAdd<ZD_PlayerHandler>().canCrash = false;
    if (const Ref<CarBodyController> body = root.Get<CarBodyController>()) body->isOnlineCar = true;
    root.Add<KVR_PlexoNetwork>();
    root.Add<ModLookSync>();
    if (RealtimeRoom::prepareNetworked) RealtimeRoom::prepareNetworked(root);
}

void MakeNetworkedTrafficCar(SceneObject& root) {
    root.Add<TrafficCarSync>();
    if (RealtimeRoom::prepareNetworked) RealtimeRoom::prepareNetworked(root);
}

}  // namespace dravelin
