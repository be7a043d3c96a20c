/*
 * Fills the spoiler tiles with photographs taken on the car on display. Enabling the row starts a
 * routine, unless the tiles already belong to that car; the routine then handles one tile a frame.
 * For each it hides the car's spoilers, shows the one wanted, photographs it and puts the earlier
 * state back before yielding.
 */
#include "content/screens/garage/spoiler_pictures.h"

#include <vector>

#include "content/screens/showroom/photograph.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "game/garage/main_menu_handler.h"
#include "game/garage/mod_applier.h"
#include "game/garage/spoiler_manager.h"
#include "game/garage/spoiler_tile.h"

namespace dravelin::screens {
namespace {

constexpr const char* kPictureCamera = "Picture Camera";
constexpr float kDistance = 2.1f;  // Metres from the spoiler's middle.
constexpr float kElevation = 3;    // Degrees: the spoiler against the studio behind it.
constexpr float kYaw = 45;         // About the vertical: from behind, a little from the side.

Ref<ZD_VehicleUpgrade_SpoilerManager> ShownCarSpoilers() {
    const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance();
    if (!showroom || !showroom->currentApplier) return nullptr;
    const Ref<ZD_ModApplier> applier = showroom->currentApplier->Get<ZD_ModApplier>();
    return applier ? applier->SpoilerManager() : nullptr;
}

// The spoiler alone on the car, seen from behind; false when it draws nothing.
bool Take(Camera& camera, SceneObject& spoiler, RawImage& image) {
    const Ref<MeshRenderer> renderer = spoiler.Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) return false;
    // Aims at the middle of the mesh's bounds, not at the object's origin, so the spoiler sits in
    // the centre of the picture.
    const Vec3 middle = spoiler.BoundsToWorld(renderer->mesh->LocalBounds()).Center();
    // Starting from the root's rotation keeps the angle the same relative to the car, whichever
    // way it is turned. The camera then backs off along its own view direction.
    const Quat view = spoiler.Root().Rotation() * Quat::Euler(kElevation, kYaw, 0);
    camera.Object().SetPose(middle + view * Vec3{0, 0, -kDistance}, view);
    image.texture = Photograph(camera, SpoilerPictures::kWidth, SpoilerPictures::kHeight);
    image.color = kWhite;
    return true;
}

}  // namespace

void SpoilerPictures::OnEnable() {
    const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance();
    if (!CanPhotograph() || !showroom || showroom->carIndex == pictured_) return;
    StartRoutine(TakeAll());
}

Routine SpoilerPictures::TakeAll() {
    const Ref<SceneObject> eye = SceneObject::Find(kPictureCamera);
    const Ref<Camera> camera = eye ? eye->Get<Camera>() : nullptr;
    const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance();
    if (!camera || !showroom) co_return;
    // Set before the first photograph, so enabling the row again for the same car does not start a
    // second run.
    pictured_ = showroom->carIndex;
    for (const Ref<ZD_UI_Spoiler>& tile : Object().GetAllInChildren<ZD_UI_Spoiler>(Search::WithInactive)) {
        // Looked up again for each tile, since the car can change during the frame between two
        // photographs; a different index ends the run.
        const Ref<ZD_VehicleUpgrade_SpoilerManager> spoilers = ShownCarSpoilers();
        if (!tile || !spoilers || showroom->carIndex != pictured_) co_return;
        const Ref<SceneObject> picture = tile->Object().FindChild("Picture");
        const Ref<RawImage> image = picture ? picture->Get<RawImage>() : nullptr;
        SceneObject& parts = spoilers->Object();
        // A tile's index is the child position under the spoiler manager; a tile that points
        // outside the children is passed over.
        if (!image || tile->index < 0 || tile->index >= parts.ChildCount()) continue;
        // One flag per child, in child order. With the second of three worn and tile index 2, all
        // three go off, the third is photographed, and the flags bring back only the second.
        std::vector<bool> worn;
        for (const Ref<SceneObject>& part : parts.Children()) {
            worn.push_back(part->IsActiveSelf());
            part->SetActive(false);
        }
        SceneObject& shown = parts.Child(tile->index);
        shown.SetActive(true);
        Take(*camera, shown, *image);
        // Runs whether or not Take found a mesh, and before the yield, so the car is dressed again
        // within the same step.
        for (int i = 0; i < parts.ChildCount(); ++i) parts.Child(i).SetActive(worn[static_cast<size_t>(i)]);
        co_await NextFrame();
    }
}

}  // namespace dravelin::screens
