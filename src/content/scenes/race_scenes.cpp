/*
 * Registers a scene for each highway in the table and builds it when it is loaded. BuildRaceScene
 * sets the global air, then makes the sun, road, weather, race handlers, camera, traffic and
 * screens. Roads, weather and screens are found as templates by name, so this code needs no
 * knowledge of how they are made. The spawn point and camera come before the traffic pool, which
 * is given both.
 */
#include "content/scenes/race_scenes.h"

#include "content/scenes/highway_places.h"
#include "content/scenes/player_car_fittings.h"
#include "content/scenes/traffic.h"
#include "content/screens/fuel/fuel_screens.h"
#include "content/screens/options/options_menu.h"
#include "content/screens/popups/popups.h"
#include "content/screens/race/race_screens.h"
#include "content/world/plain_road.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/car/car_camera.h"
#include "game/common/set_active_scene.h"
#include "game/online/player_state_system.h"
#include "game/race/camera_reference_giver.h"
#include "game/race/fix_floating_origin.h"
#include "game/race/gameplay_handler.h"
#include "game/race/gameplay_manager.h"
#include "game/traffic/traffic_pooling.h"

namespace dravelin::scenes {

namespace {

using world::PlainRoad;

// The right-hand lane of the two that run the player's way.
constexpr Vec3 kSpawn{PlainRoad::kLaneWidth / 2, 1, 0};
constexpr float kCameraFarClip = 900;  // m; the haze is complete by then

// Render settings are shared by the whole program, so a highway writes each of these values, even
// those equal to a default; one left out would keep what the last scene set.
void SetAir(const HighwayPlace& place) {
    RenderSettings::skyZenith = place.skyZenith;
    RenderSettings::skyHorizon = place.skyHorizon;
    RenderSettings::skyGround = place.skyGround;
    RenderSettings::cloudCover = place.cloudCover;
    RenderSettings::ambientSky = place.ambientSky;
    RenderSettings::ambientGround = place.ambientGround;
    RenderSettings::ambientIntensity = place.ambientIntensity;
    RenderSettings::fog = true;
    RenderSettings::fogColor = place.hazeColor;
    RenderSettings::fogStart = place.hazeStart;
    RenderSettings::fogEnd = place.hazeEnd;
    RenderSettings::reflections = Reflections::Sky;
    RenderSettings::exposure = place.exposure;
}

// What another part of the game makes for this highway, when it has been made.
bool Instantiate(std::string_view name) {
    // An empty name and a template that cannot be found both give false. The road uses the answer
    // to choose its fallback; the other callers ignore it, so their pieces are simply absent.
    if (name.empty()) return false;
    const auto recipe = Resources::Load<const Template>(name);
    if (!recipe) return false;
    recipe->Instantiate();
    return true;
}

void BuildRaceScene(const HighwayPlace& place) {
    SetAir(place);
    SceneObject::Create("Scene").Add<SetActiveScene>();

    SceneObject& sun = SceneObject::Create(place.dayOrNight == ZD_GamePlayHandler::DayOrNight::Night ? "Moon" : "Sun");
    sun.SetRotation(Quat::Euler(place.sunAngles.x, place.sunAngles.y, place.sunAngles.z));
    Light& light = sun.Add<Light>();
    light.type = LightType::Directional;
    light.color = place.sunColor;
    light.intensity = place.sunIntensity;
    light.shadows = place.sunShadows;

    // Lamps and wetness are passed on here only to the plain road; a road template gets neither
    // from this call.
    if (!Instantiate(place.roadTemplate)) PlainRoad::Make(place.lampsLit, place.wetRoad);
    Instantiate(place.weatherTemplate);

    SceneObject& spawn = SceneObject::Create("Spawn Location");
    spawn.SetPosition(kSpawn);
    SceneObject& controller = SceneObject::Create("Game Play Handler");
    // Goes on before the race handler, so that its subscription to spawned players is in place
    // before the handler can announce one.
    controller.Add<PlayerCarFittings>();
    ZD_GamePlayHandler& race = controller.Add<ZD_GamePlayHandler>();
    race.dayOrNight = place.dayOrNight;
    race.spawnLocation = spawn;
    controller.Add<ZD_FixFloatingOrigin>();
    controller.Add<GameplayManager>();

    // Friends see the player in a race, and the connection goes on renewing the presence and uploading the record.
    PlayerStateSystem& presence = SceneObject::Create("Presence").Add<PlayerStateSystem>();
    // A missing preference reads as 0, which leaves the presence in its default state.
    if (PlainPrefs().GetInt("Multiplayer", 0) != 0) presence._state = PlayerState::OnlineGameplay;
    presence._currLevel = std::string(place.scene);

    SceneObject& eye = SceneObject::Create("Main Camera");
    Camera& camera = eye.Add<Camera>();
    camera.farClip = kCameraFarClip;
    eye.Add<ZD_CarCamera>();
    eye.Add<CameraReferenceGiver>();

    std::vector<Ref<SceneObject>> lanes;
    SceneObject& laneHolder = SceneObject::Create("Lanes");
    for (int lane = 0; lane < PlainRoad::kLanes; ++lane) {
        // Spreads the lane centres evenly about x 0. With four lanes they lie at -1.5, -0.5, 0.5
        // and 1.5 lane widths, and the third matches the player's spawn. The 2.0f keeps the
        // division in floating point, so that an odd count is centred too.
        const float x = PlainRoad::kLaneWidth * (static_cast<float>(lane) + 0.5f - PlainRoad::kLanes / 2.0f);
        lanes.push_back(laneHolder.AddChild("Lane " + std::to_string(lane + 1), {x, 0, 0}));
    }
    // The lanes are moved into the pool, so the local list must not be used after this.
    ZD_TrafficPooling& pool = AddTrafficPool(std::move(lanes));
    pool.mainCameraTransform = eye;
    pool.startLocation = spawn;

    // The race screens and popups are made anew with each race scene, after the objects of the
    // race itself.
    Instantiate(screens::kRaceScreensTemplate);
    Instantiate(screens::kInfoDisplayerTemplate);
    Instantiate(screens::kDialogBoxTemplate);
    Instantiate(screens::kRefillPanelTemplate);
    Instantiate(screens::kOptionsMenuTemplate);
}

}  // namespace

void RegisterRaceScenes() {
    for (const HighwayPlace& place : HighwayPlaces()) {
        // The captured reference points into the constant table, not at a loop copy, so it is
        // still valid when the scene is built long after this loop ends.
        Scenes::Register({std::string(place.scene), place.buildIndex, [&place] { BuildRaceScene(place); }});
    }
}

}  // namespace dravelin::scenes
