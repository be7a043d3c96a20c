#include "content/scenes/main_menu_scene.h"

#include "content/cars/car_model.h"
#include "content/scenes/showroom_studio.h"
#include "content/screens/fuel/fuel_screens.h"
#include "content/screens/garage/garage_screen.h"
#include "content/screens/garage/rim_pictures.h"
#include "content/screens/lobby/lobby_screen.h"
#include "content/screens/menus/menu_panels.h"
#include "content/screens/menus/player_tag.h"
#include "content/screens/options/options_menu.h"
#include "content/screens/popups/network_notices.h"
#include "content/screens/popups/popups.h"
#include "content/screens/showroom/car_pictures.h"
#include "content/screens/showroom/showroom_framing.h"
#include "content/screens/showroom/showroom_screen.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "game/common/set_active_scene.h"
#include "game/front/menu_manager.h"
#include "game/fuel/car_fuel.h"
#include "game/garage/garage_hooks.h"
#include "game/garage/garage_manager.h"
#include "game/garage/showroom_camera.h"
#include "game/online/data_restore.h"
#include "game/online/player_state_system.h"

namespace dravelin::scenes {
namespace {

// The first view: the car's front three-quarter, a little from above, before the player turns it.
constexpr float kFirstYaw = 142;
constexpr float kFirstElevation = 10;
constexpr float kCameraDistance = 7.8f;  // Metres.
constexpr float kFieldOfView = 34;
// Closer while the car is chosen: only the menu's edges stand beside it then.
constexpr float kCloseUpFieldOfView = 30;
// The camera aims below the car's middle, so the car stands above the strip of tiles.
constexpr Vec3 kTarget{0, 0.3f, 0};

// The bomb rides only in the bomb race. The fuel gauge follows the car on show.
void DressShowroomCar(SceneObject& car) {
    car.GetOrAdd<CarFuel>();
    if (const Ref<SceneObject> bomb = car.FindChild(std::string(car_parts::kExterior) + "/" + car_parts::kBomb)) {
        bomb->SetActive(false);
    }
}

void AddPopup(std::string_view name) {
    if (const auto popup = Resources::Load<const Template>(name)) popup->Instantiate();
}

}  // namespace

void BuildMainMenuScene() {
    GarageHooks::showroomCarCreated = DressShowroomCar;
    SceneObject& scene = SceneObject::Create("Showroom");
    scene.Add<SetActiveScene>();
    scene.Add<MenuManager>();
    BuildShowroomStudio(scene.AddChild("Studio"));
    SceneObject& spawn = scene.AddChild("Car Spawn Location");
    SceneObject& target = scene.AddChild("Camera Target", kTarget);

    SceneObject& eye = SceneObject::Create("Main Camera");
    const Quat view = Quat::Euler(kFirstElevation, kFirstYaw, 0);
    eye.SetPose(kTarget + view * Vec3{0, 0, -kCameraDistance}, view);
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.clear = ClearMode::Color;
    camera.background = Color::Hex(0x0B0C0F);
    eye.Add<AudioListener>();
    ZD_ShowroomCamera& orbit = eye.Add<ZD_ShowroomCamera>();
    orbit.target = &target;
    orbit.distance = kCameraDistance;
    orbit.orbitX = kFirstYaw;
    orbit.orbitY = kFirstElevation;

    // The menu is where the player counts as online, and where lost progress is given back.
    SceneObject& presence = SceneObject::Create("Presence");
    presence.Add<PlayerStateSystem>();
    presence.Add<DataRestore>();

    SceneObject& garage = SceneObject::Create("Garage Manager");
    garage.Add<GarageManager>();

    SceneObject& canvas = SceneObject::Create("Main Menu Canvas");
    canvas.Add<Canvas>();
    ZD_MainMenuHandler& handler = canvas.Add<ZD_MainMenuHandler>();
    handler.carSpawnLocation = &spawn;
    screens::MakeShowroomScreens(canvas, handler);
    screens::MakeMenuPanels(canvas, handler);
    screens::MakeGarageScreen(canvas, handler);
    screens::MakeLobbyScreen(canvas, handler);
    screens::ShowroomFraming& framing = eye.Add<screens::ShowroomFraming>();
    framing.camera = &camera;
    framing.orbit = &orbit;
    framing.target = &target;
    framing.canvas = canvas.Get<Canvas>();
    framing.sidePanel = handler.multiplayerMenu;
    framing.sidePanelRight = screens::kLobbyPanelRight;
    framing.fieldOfView = kFieldOfView;
    framing.closeUpMenu = handler.carSelectionMenu;
    framing.closeUpFieldOfView = kCloseUpFieldOfView;

    SceneObject& photographer = SceneObject::Create("Picture Camera");
    Camera& pictureCamera = photographer.Add<Camera>();
    pictureCamera.fieldOfView = 30;
    pictureCamera.clear = ClearMode::Color;
    pictureCamera.background = Color::Hex(0x1B2029);
    pictureCamera.SetEnabled(false);
    screens::CarPictures& pictures = photographer.Add<screens::CarPictures>();
    pictures.handler = &handler;
    pictures.strip = canvas.GetInChildren<MenuCarSelectionUI>(Search::WithInactive);
    pictures.camera = &pictureCamera;
    screens::RimPictures& rims = photographer.Add<screens::RimPictures>();
    rims.handler = &handler;
    rims.camera = &pictureCamera;

    // On the car selection, so that it goes with it when another panel opens.
    if (handler.carSelectionMenu) {
        screens::MakeMenuCorner(*handler.carSelectionMenu);
        screens::MakePlayerTag(*handler.carSelectionMenu, canvas);
    }
    screens::MakeNetworkGate(canvas);
    AddPopup(screens::kOptionsMenuTemplate);
    AddPopup(screens::kRefillPanelTemplate);
    AddPopup(screens::kPricePopupTemplate);
    AddPopup(screens::kInfoDisplayerTemplate);
    AddPopup(screens::kDialogBoxTemplate);
    // Kept through scene loads from the first main menu on; the copy of a later one removes itself.
    AddPopup(screens::kWaitingPopupTemplate);
}

}  // namespace dravelin::scenes
