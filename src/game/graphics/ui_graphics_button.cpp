/*
 * Stores and applies one graphics level on a click, and shows each frame whether that level is the
 * saved one. The highlight is read from the record, so buttons follow each other's choices without
 * being linked. A click also raises OnOptionsChangedInGame after the profile is in place.
 */
#include "game/graphics/ui_graphics_button.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "game/graphics/quality_settings_applier.h"
#include "game/record/database.h"
#include "vehicle/car_controller.h"
#include "vehicle/vehicle_manager.h"

namespace dravelin {

int ZD_UIGraphicsButton::SavedQualityLevel() {
    return std::clamp(Database::Instance().QualityLevel(), 0, 2);
}

void ZD_UIGraphicsButton::OnStart() {
    button = Object().Get<Button>();
    if (const Ref<UiImage> image = Object().Get<UiImage>()) defButtonColor = image->color;
}

void ZD_UIGraphicsButton::OnClick() {
    if (_lights.empty()) {
        if (const Ref<CarController> vehicle = VehicleManager::ActivePlayerVehicle()) {
            for (const Ref<Light>& light : vehicle->Object().GetAllInChildren<Light>(Search::WithInactive)) {
                _lights.push_back(light);
            }
        }
    }
    ZD_QualitySettingsApplier::ApplyQualityProfile(static_cast<int>(_graphicsLevel), true);
    for (const Ref<Light>& light : _lights) {
        // The references are kept between clicks, so each is tested before use.
        if (light) light->cullingMask = kAllLayers;
    }
    OnOptionsChangedInGame.Raise();
}

// Re-applying each frame is cheap: every step compares before it changes anything.
void ZD_UIGraphicsButton::OnUpdate() {
    const Ref<UiImage> image = Object().Get<UiImage>();
    if (image) {
        // The plain look comes back first each frame, so a button whose level is no longer the
        // saved one loses its highlight at the return below.
        image->color = defButtonColor;
        if (defButtonSprite) image->texture = defButtonSprite;
    }
    ZD_QualitySettingsApplier::ApplySavedSettings();
    if (!image || static_cast<int>(_graphicsLevel) != SavedQualityLevel()) return;
    if (useSpriteChange) {
        image->texture = activeSprite;
    } else {
        image->color = activeColor;
    }
}

}  // namespace dravelin
