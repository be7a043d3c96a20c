/*
 * Answers a click by making a new audio source from the shared click clip, handing it the main
 * camera's object. A Selectable on the same object can veto the sound; an object without one lets
 * it through. Nothing is made when the camera, the properties or the clip is missing.
 */
#include "game/common/ui_button_sound.h"

#include "engine/ui/selectable.h"
#include "game/common/create_audio_source.h"
#include "game/common/main_camera.h"
#include "game/common/roadwisp_properties.h"

namespace dravelin {

void ZD_UIButtonSound::OnPointerClick(PointerEventData& /*event*/) {
    // A control that cannot be pressed does nothing, and sounds like it.
    if (const Ref<Selectable> control = Object().Get<Selectable>(); control && !control->IsInteractable()) return;
    const Ref<SceneObject> camera = MainCameraObject();
    const auto properties = ZD_RoadwispProperties::Instance();
    if (!camera || !properties || !properties->buttonClickAudioClip) return;
    const AudioClipPtr& clip = properties->buttonClickAudioClip;
    clickSound = &ZD_CreateAudioSource::NewAudioSource(*camera, clip->Name(), 0, 0, 1, clip, false, true, true);
    clickSound->ignoreListenerPause = true;
}

}  // namespace dravelin
