/*
 * Looks for a scene object by the clip's name and makes a new source only when that yields none.
 * The loop and playNow arguments reach a new source alone; one that is reused keeps its own loop
 * and play state, so a caller that needs it playing has to start it.
 */
#include "game/common/ui_sound.h"

#include "game/common/create_audio_source.h"
#include "game/common/main_camera.h"

namespace dravelin {

Ref<AudioSource> UiSound(const AudioClipPtr& clip, bool loop, bool playNow) {
    if (!clip) return nullptr;
    Ref<AudioSource> source;
    if (const Ref<SceneObject> named = SceneObject::Find(clip->Name())) source = named->Get<AudioSource>();
    if (!source) {
        const Ref<SceneObject> camera = MainCameraObject();
        if (!camera) return nullptr;
        source = &ZD_CreateAudioSource::NewAudioSource(*camera, clip->Name(), 0, 0, 1, clip, loop, playNow, true);
    }
    source->ignoreListenerPause = true;
    return source;
}

}  // namespace dravelin
