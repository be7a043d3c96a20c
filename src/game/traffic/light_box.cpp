/*
 * Finds a light and a renderer at or below its object once, inactive ones included, and keeps both
 * dark.
 */
#include "game/traffic/light_box.h"

#include "engine/scene/scene_object.h"

namespace dravelin {

void ZD_LightBox::OnCreate() {
    _light = Object().GetInChildren<Light>(Search::WithInactive);
    boxRenderer = Object().GetInChildren<MeshRenderer>(Search::WithInactive);
    SwitchOff();
}

void ZD_LightBox::SwitchOff() {
    if (boxRenderer) boxRenderer->SetEnabled(false);
    if (_light) {
        _light->SetEnabled(false);
        // Enabling the light elsewhere is thus not enough to make it shine.
        _light->intensity = 0;
        _light->cullingMask = 0;
    }
}

}  // namespace dravelin
