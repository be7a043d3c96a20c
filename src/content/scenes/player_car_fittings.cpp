#include "content/scenes/player_car_fittings.h"

#include "content/cars/car_model.h"
#include "content/sound/car_sound.h"
#include "engine/scene/scene_object.h"
#include "game/fuel/car_fuel.h"
#include "game/lobby/realtime_room.h"
#include "game/online_race/plexo_handler.h"
#include "game/race/bomb.h"
#include "game/race/gameplay_handler.h"
#include "game/race/player_handler.h"
#include "vehicle/car_controller.h"

namespace dravelin::scenes {

namespace {

void Fit(SceneObject& car) {
    const std::string bombPath = std::string(car_parts::kExterior) + "/" + car_parts::kBomb;
    if (const Ref<SceneObject> bomb = car.FindChild(bombPath)) bomb->GetOrAdd<ZD_Bomb>();
    // The race spends its unit of fuel as the car comes to the road.
    car.GetOrAdd<CarFuel>();
    const Ref<CarController> controller = car.Get<CarController>();
    if (!controller || car.Get<CarSound>()) return;
    car.Add<CarSound>().follow = [controller] {
        const EngineSoundState engine = controller->EngineSound();
        return CarSoundInputs{.rpm = engine.rpm,
                              .load = engine.load,
                              .speedKmh = controller->Speed(),
                              .skid = engine.skid,
                              .nitrous = engine.nitrous,
                              .engineRunning = controller->EngineRunning()};
    };
}

}  // namespace

void PlayerCarFittings::OnCreate() {
    ZD_GamePlayHandler::OnPlayerSpawned.Subscribe(this, [](ZD_PlayerHandler& player) { Fit(player.Object()); });
    // The opponent's car in an online race is fitted the same way: heard, and without a bomb outside the bomb race.
    ZD_PlexoHandler::OnNetworkPlayerSpawned.Subscribe(this, [](int view) {
        const RealtimeRoom* room = RealtimeRoom::Instance();
        if (SceneObject* car = room ? room->FindView(view) : nullptr) Fit(*car);
    });
}

}  // namespace dravelin::scenes
