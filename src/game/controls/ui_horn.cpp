#include "game/controls/ui_horn.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "vehicle/car_controller.h"
#include "vehicle/vehicle_manager.h"

namespace dravelin {

// The look at rest is taken as each press begins, since the layout's size and opacity may have changed it since the
// last one; a release that ends no press leaves the look alone.
void ZD_UIHorn::Press() {
    if (!isPressing) CacheVisuals();
    isPressing = true;
    ShowPressed(true);
}

void ZD_UIHorn::Release() {
    const bool wasPressing = isPressing;
    isPressing = false;
    if (wasPressing) ShowPressed(false);
    if (!hadControl) return;
    if (const Ref<CarController> car = VehicleManager::ActivePlayerVehicle()) car->SetHighBeam(false);
    hadControl = false;
}

void ZD_UIHorn::OnUpdate() {
    if (!isPressing) return;
    const Ref<CarController> car = VehicleManager::ActivePlayerVehicle();
    if (!car) return;
    car->SetLowBeam(true);
    car->SetHighBeam(true);
    hadControl = true;
}

void ZD_UIHorn::CacheVisuals() {
    cachedImage = Object().Get<UiImage>();
    cachedGraphics = Object().GetAllInChildren<Graphic>(Search::WithInactive);
    defaultGraphicColors.clear();
    for (const Ref<Graphic>& graphic : cachedGraphics) defaultGraphicColors.push_back(graphic->color);
    defaultScale = Object().LocalScale();
    if (cachedImage) defaultColor = cachedImage->color;
    visualsCached = true;
}

void ZD_UIHorn::ShowPressed(bool pressed) {
    if (!visualsCached) CacheVisuals();
    Object().SetLocalScale(pressed ? defaultScale * kPressedScale : defaultScale);
    for (std::size_t i = 0; i < cachedGraphics.size(); ++i) {
        if (!cachedGraphics[i]) continue;
        const Color cached = defaultGraphicColors[i];
        cachedGraphics[i]->color =
            pressed ? Color{kPressedColor.r, kPressedColor.g, kPressedColor.b, cached.a} : cached;
    }
}

}  // namespace dravelin
