/*
 * Reads the race, the room and the scene's traffic at the moment of the call and changes none of
 * them. Positions carry only x and z. The opponent entry is left out until player2 is set, while
 * the traffic array is present in every race report, even when empty.
 */
#include "game/online_race/online_race_report.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scene_object.h"
#include "game/lobby/realtime_room.h"
#include "game/online_race/plexo_network.h"
#include "game/race/gameplay_handler.h"
#include "game/race/player_handler.h"
#include "game/traffic/gridlock_visual_adapter.h"
#include "game/traffic/traffic_car.h"

namespace dravelin {
namespace {

Json Place(const SceneObject& object) {
    const Vec3 at = object.Position();
    return Json::Object{{"x", double{at.x}}, {"z", double{at.z}}};
}

// Each enabled flag adds 0 or 1, so three renderers with one switched off give 2.
std::int64_t DrawnParts(const SceneObject& car) {
    std::int64_t drawn = 0;
    for (const Ref<MeshRenderer>& renderer : car.GetAllInChildren<MeshRenderer>()) drawn += renderer->Enabled();
    return drawn;
}

}  // namespace

Json DescribeOnlineRace() {
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    const RealtimeRoom* room = RealtimeRoom::Instance();
    if (!race || !room) return Json::Object{};
    Json report = Json::Object{};
    if (const Ref<ZD_PlayerHandler> opponent = race->player2) {
        Json car = Place(opponent->Object());
        car.Set("drawnParts", DrawnParts(opponent->Object()));
        // Where its owner last said it was.
        if (const Ref<KVR_PlexoNetwork> network = opponent->Object().Get<KVR_PlexoNetwork>()) {
            // Set beside x and z, these show how far the smoothed copy stands from the last
            // received position.
            car.Set("toldX", double{network->correctPlayerPos.x});
            car.Set("toldZ", double{network->correctPlayerPos.z});
        }
        report.Set("opponent", std::move(car));
    }
    Json::Array traffic;
    for (const Ref<ZD_TrafficCar>& car : FindAll<ZD_TrafficCar>()) {
        const int view = room->ViewId(car->Object());
        // A car without a view has no number by which the other run could match it.
        if (view == RealtimeRoom::kNoView) continue;
        Json line = Json::Object{{"view", view}};
        // Model and paint are left out for a car without the adapter.
        if (const Ref<ZD_GridlockTrafficVisualAdapter> look = car->gridlockVisualAdapter) {
            line.Set("model", look->modelChoice);
            line.Set("paint", look->colorChoice);
        }
        const Json place = Place(car->Object());
        line.Set("x", place["x"]);
        line.Set("z", place["z"]);
        traffic.push_back(std::move(line));
    }
    report.Set("traffic", std::move(traffic));
    return report;
}

}  // namespace dravelin
