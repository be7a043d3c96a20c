/*
 * Fills the function slots that the race, traffic, garage and fuel code call, so those features
 * reach the room without depending on it directly. Install only stores the functions; they look up
 * the room or the handler again when called, because either can come and go. Without a room they
 * give answers that suit a single player: no network car, start place 0, every car driven here.
 * SetOnline makes and destroys the handler that the announcements go through.
 */
#include "game/online_race/online_race_hooks.h"

#include <algorithm>
#include <string>

#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/car/car_body_controller.h"
#include "game/common/pilot_hooks.h"
#include "game/fuel/car_fuel.h"
#include "game/garage/garage_hooks.h"
#include "game/garage/mod_applier.h"
#include "game/lobby/realtime_room.h"
#include "game/online_race/online_race_report.h"
#include "game/online_race/plexo_handler.h"
#include "game/race/player_handler.h"
#include "game/race/race_hooks.h"
#include "game/traffic/traffic_hooks.h"
#include "vehicle/car_controller.h"
#include "vehicle/vehicle_manager.h"

namespace dravelin {
namespace {

RealtimeRoom* Room() {
    return RealtimeRoom::Instance();
}

// A room whose connection is not ready counts as none.
bool InRoom() {
    return Room() && Room()->IsConnectedAndReady() && Room()->InRoom();
}

bool IsRemoteCopy(const SceneObject& object) {
    return InRoom() && Room()->IsRemoteCopy(object);
}

int ViewOf(const ZD_PlayerHandler& car) {
    return Room() ? Room()->ViewId(car.Object()) : RealtimeRoom::kNoView;
}

// Gives null outside a room, when the room makes no car, or when the car has no player handler.
// Without a race or spawn point the default pose is used.
ZD_PlayerHandler* SpawnNetworkCar(std::string_view car) {
    if (!InRoom()) return nullptr;
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    const Ref<SceneObject> spawn = race ? race->spawnLocation : nullptr;
    SceneObject* root = Room()->Instantiate(std::string(OnlineRaceHooks::kPlayerVehicles) + std::string(car),
                                            spawn ? spawn->Position() : Vec3{}, spawn ? spawn->Rotation() : Quat{});
    if (!root) return nullptr;
    if (const Ref<CarController> controller = root->Get<CarController>()) {
        VehicleManager::RegisterPlayerVehicle(*controller, false, true);
    }
    return root->Get<ZD_PlayerHandler>();
}

// By the order of coming into the room, not by the actor's number: a room whose first player left numbers its two
// players 2 and 3.
int StartPlace() {
    if (!Room()) return 0;
    const int own = Room()->LocalActorNumber();
    int earlier = 0;
    // With players 2 and 3, client 3 counts one lower number and takes place 1, while client 2
    // counts none and takes place 0.
    for (const RoomPlayer& player : Room()->Players()) earlier += player.actorNumber < own;
    return std::min(earlier, RealtimeRoom::kMaxPlayers - 1);
}

void LeaveRoom() {
    // Here the scene change is left to the handler, which loads the first scene when the room
    // reports that it was left.
    if (InRoom()) {
        Room()->LeaveRoom();
        return;
    }
    // The connection has gone already: nothing will tell the race that the room is left.
    if (const Ref<ZD_PlexoHandler> handler = ZD_PlexoHandler::Instance()) handler->Object().Destroy();
    Scenes::Load(ZD_PlexoHandler::kFirstSceneBuildIndex);
}

// Repeated calls change nothing: a handler already present is kept, and switching off without one
// does nothing.
void SetOnline(bool online) {
    const Ref<ZD_PlexoHandler> handler = ZD_PlexoHandler::Instance();
    if (!online) {
        if (handler) handler->Object().Destroy();
        return;
    }
    if (handler) return;
    // Without the template a bare object serves, since the handler uses no other component of its
    // object.
    if (const auto recipe = Resources::Load<const Template>(ZD_PlexoHandler::kTemplate)) {
        recipe->Instantiate();
    } else {
        SceneObject::Create(std::string(ZD_PlexoHandler::kTemplate)).Add<ZD_PlexoHandler>();
    }
}

}  // namespace

void OnlineRaceHooks::Install() {
    RaceHooks::inRoom = InRoom;
    RaceHooks::startPlace = StartPlace;
    RaceHooks::spawnNetworkCar = SpawnNetworkCar;
    RaceHooks::announceSpawn = [](ZD_PlayerHandler& car) {
        if (const Ref<ZD_PlexoHandler> handler = ZD_PlexoHandler::Instance())
            handler->NetworkPlayerSpawned(ViewOf(car));
    };
    RaceHooks::announceWin = [](ZD_PlayerHandler& car) {
        if (const Ref<ZD_PlexoHandler> handler = ZD_PlexoHandler::Instance()) handler->NetworkPlayerWon(ViewOf(car));
    };
    RaceHooks::leaveRoom = LeaveRoom;

    TrafficHooks::isMasterClient = [] { return Room() && Room()->IsMasterClient(); };
    TrafficHooks::spawnNetworked = [](std::string_view path) -> SceneObject* {
        return InRoom() ? Room()->Instantiate(path, {}, {}) : nullptr;
    };
    TrafficHooks::isRemoteCopy = IsRemoteCopy;
    TrafficHooks::enableTrafficVehicle = [](SceneObject& car) {
        if (const Ref<ZD_PlexoHandler> handler = ZD_PlexoHandler::Instance()) handler->EnableTrafficvehicle(car);
    };
    TrafficHooks::disableTrafficVehicle = [](SceneObject& car) {
        if (const Ref<ZD_PlexoHandler> handler = ZD_PlexoHandler::Instance()) handler->DisableTrafficvehicle(car);
    };

    ZD_ModApplier::isRemoteCopy = IsRemoteCopy;
    // A car without a view counts as driven here, which covers solo play; only a view owned by
    // another client gives false.
    const auto drivenHere = [](const SceneObject& car) {
        return !Room() || !Room()->HasView(car) || Room()->IsMine(car);
    };
    CarFuel::isLocalPlayerCar = drivenHere;
    CarBodyController::viewIsMine = drivenHere;
    GarageHooks::setOnline = SetOnline;
    PilotHooks::online = DescribeOnlineRace;
}

}  // namespace dravelin
