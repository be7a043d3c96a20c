/*
 * Lets buttons choose the steering type, with the stored preference as the state they share.
 * OnClick writes the preference, applies the matching controller and then has the buttons found in
 * the scene run Check. Each compares its own type with the stored number, so the new choice lights
 * up and the old one goes back to its default look.
 */
#include "game/controls/ui_controller_type.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "vehicle/vehicle_settings.h"

namespace dravelin {

void ZD_UIController_Type::OnStart() {
    sprite = Object().Get<Button>();
    // Kept before the first Check, because Show may overwrite the image's colour and needs this
    // one to restore it.
    if (const Ref<UiImage> image = Object().Get<UiImage>()) defCol = image->color;
    if (!PlainPrefs().HasKey(kPreference)) PlainPrefs().SetInt(kPreference, 0);
    Check();
}

void ZD_UIController_Type::Check() {
    const int stored = PlainPrefs().GetInt(kPreference, 0);
    // Any other number, such as 2, matches neither type handled here and leaves the button's look
    // unchanged.
    if (stored != 0 && stored != 1) return;
    Show(stored == static_cast<int>(_controllerType));
}

void ZD_UIController_Type::Show(bool active) {
    const Ref<UiImage> image = Object().Get<UiImage>();
    if (!image) return;
    if (useSprite) {
        image->texture = active ? activeSprite : defSprite;
    } else {
        image->color = active ? activeColor : defCol;
    }
}

void ZD_UIController_Type::OnClick() {
    const bool tilt = _controllerType == controllerType::accelerometer;
    PlainPrefs().SetInt(kPreference, tilt ? 1 : 0);
    VehicleSettings::SetController(tilt ? MobileController::Gyro : MobileController::TouchScreen);
    for (const Ref<ZD_UIController_Type>& button : FindAll<ZD_UIController_Type>()) button->Check();
}

}  // namespace dravelin
