#include "content/screens/showroom/car_pictures.h"

#include "content/screens/showroom/car_picture_shelf.h"
#include "content/screens/showroom/photograph.h"
#include "game/record/game_config.h"

namespace dravelin::screens {
namespace {

// Looking down steeply enough, through a narrow enough view, that the floor fills the frame to its top corners: a
// flatter view catches a sliver of the studio's far wall.
constexpr float kDistance = 8.6f;     // Metres from the car's place.
constexpr float kElevation = 26;      // Degrees.
constexpr float kFieldOfView = 24;    // Degrees, vertical.
constexpr float kFrontQuarter = 142;  // Degrees about the vertical: the front left three-quarter.
constexpr float kAimHeight = 0.55f;   // Metres above the floor.

}  // namespace

void CarPictures::OnStart() {
    if (!CanPhotograph() || !camera || !handler || !strip) return;
    StartRoutine(TakeAll());
}

Routine CarPictures::TakeAll() {
    // The first frame belongs to the showroom itself.
    co_await NextFrame();
    for (int i = 0; i < static_cast<int>(strip->cars.size()); ++i) {
        Take(i);
        co_await NextFrame();
    }
}

void CarPictures::Take(int index) {
    const Ref<MenuCarSelectionItem> tile = strip->cars[index];
    const int carIndex = tile ? tile->carIndex : -1;
    if (!tile || !tile->carImage || carIndex < 0 || carIndex >= static_cast<int>(handler->createdCars.size())) return;
    const Ref<SceneObject> car = handler->createdCars[carIndex];
    if (!car) return;

    const Vec3 place = handler->carSpawnLocation ? handler->carSpawnLocation->Position() : Vec3{};
    const Quat turn = handler->carSpawnLocation ? handler->carSpawnLocation->Rotation() : Quat{};
    const Quat view = turn * Quat::Euler(kElevation, kFrontQuarter, 0);
    const Vec3 aim = place + Vec3{0, kAimHeight, 0};
    camera->Object().SetPose(aim + view * Vec3{0, 0, -kDistance}, view);

    const bool wasShown = car->IsActiveSelf();
    std::vector<Ref<SceneObject>> aside;
    for (const Ref<SceneObject>& other : handler->createdCars) {
        if (other && other != car && other->IsActiveSelf()) {
            other->SetActive(false);
            aside.push_back(other);
        }
    }
    car->SetActive(true);
    const float sharedView = camera->fieldOfView;
    camera->fieldOfView = kFieldOfView;
    tile->carImage->texture = Photograph(*camera, kWidth, kHeight);
    camera->fieldOfView = sharedView;
    const auto& names = GameConfig::CarOrder();
    if (carIndex < static_cast<int>(names.size())) CarPictureShelf::Put(names[carIndex], tile->carImage->texture);
    tile->carImage->color = kWhite;
    car->SetActive(wasShown);
    for (const Ref<SceneObject>& other : aside) other->SetActive(true);
}

}  // namespace dravelin::screens
