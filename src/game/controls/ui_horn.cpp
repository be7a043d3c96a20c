#include "game/controls/ui_horn.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "vehicle/car_controller.h"
#include "vehicle/vehicle_manager.h"

namespace dravelin {

void ZD_UIHorn::Press() {
    isPressing = true;
    ShowPressed(true);
}

void ZD_UIHorn::Release() {
    isPressing = false;
    ShowPressed(false);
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
