#include "content/screens/garage/rim_pictures.h"

#include <vector>

#include "content/cars/catalogue_cars.h"
#include "content/screens/showroom/photograph.h"
#include "engine/scene/lookup.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_image.h"
#include "game/garage/wheel_tile.h"
#include "game/garage/wheels_catalogue.h"

namespace dravelin::screens {
namespace {

constexpr float kDistance = 1.45f;  // Metres from the rim's centre.
constexpr float kElevation = 8;     // Degrees.
// About the vertical: the rim's face looks along +x, and the camera sees it a little from the side.
constexpr float kYaw = -70;

void Take(ZD_MainMenuHandler& handler, Camera& camera, const Template& rim, RawImage& image) {
    const Vec3 place = handler.carSpawnLocation ? handler.carSpawnLocation->Position() : Vec3{};
    const Vec3 centre = place + Vec3{0, kRimRadiusMetres, 0};
    const Quat view = Quat::Euler(kElevation, kYaw, 0);
    camera.Object().SetPose(centre + view * Vec3{0, 0, -kDistance}, view);

    std::vector<Ref<SceneObject>> aside;
    for (const Ref<SceneObject>& car : handler.createdCars) {
        if (car && car->IsActiveSelf()) {
            car->SetActive(false);
            aside.push_back(car);
        }
    }
    SceneObject& shown = rim.Instantiate(centre, Quat{});
    image.texture = Photograph(camera, RimPictures::kSize, RimPictures::kSize);
    image.color = kWhite;
    // Gone from this frame's drawing at once, and from the scene at its end.
    shown.SetActive(false);
    shown.Destroy();
    for (const Ref<SceneObject>& car : aside) car->SetActive(true);
}

}  // namespace

void RimPictures::OnStart() {
    if (!CanPhotograph() || !camera || !handler) return;
    StartRoutine(TakeAll());
}

Routine RimPictures::TakeAll() {
    // The first frame belongs to the showroom itself.
    co_await NextFrame();
    for (const Ref<ZD_UIModificationWheel>& tile : FindAll<ZD_UIModificationWheel>(Search::WithInactive)) {
        const Template* rim = tile ? ZD_Wheels::Instance().Rim(tile->wheelIndex) : nullptr;
        const Ref<SceneObject> picture = rim ? tile->Object().FindChild("Picture") : nullptr;
        const Ref<RawImage> image = picture ? picture->Get<RawImage>() : nullptr;
        if (!image || !handler || !camera) continue;
        Take(*handler, *camera, *rim, *image);
        co_await NextFrame();
    }
}

}  // namespace dravelin::screens
