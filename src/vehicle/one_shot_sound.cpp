/*
 * Gives the sound a temporary object of its own, so it needs no audio source on `at`.
 */
#include "vehicle/one_shot_sound.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"

namespace dravelin {

AudioSource* PlayOneShotSound(SceneObject& at, std::shared_ptr<const AudioClip> clip, float volume, std::string name) {
    if (!clip) return nullptr;
    SceneObject& holder = SceneObject::Create(std::move(name));
    holder.SetPose(at.Position(), at.Rotation());
    AudioSource& source = holder.Add<AudioSource>();
    source.volume = volume;
    source.spatialBlend = 0;
    source.SetClip(clip);
    source.Play();
    holder.DestroyAfter(clip->Length());
    // The source lives on the holder, so callers must not use the pointer after the clip's length.
    return &source;
}

}  // namespace dravelin
