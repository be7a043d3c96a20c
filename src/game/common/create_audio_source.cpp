/*
 * Builds a sound object under a shared container child of the given object, then sets up its audio
 * source and optionally plays it and schedules its removal.
 */
#include "game/common/create_audio_source.h"

namespace dravelin {
namespace {

constexpr float kDopplerLevel = 0.5f;

}  // namespace

AudioSource& ZD_CreateAudioSource::NewAudioSource(SceneObject& go, std::string audioName, float minDistance,
                                                  float maxDistance, float volume, AudioClipPtr audioClip, bool loop,
                                                  bool playNow, bool destroyAfterFinished) {
    SceneObject& sound = SceneObject::Create(std::move(audioName));
    // Only a container directly under `go` counts; one found with another parent is passed over
    // and a new one made.
    if (const Ref<SceneObject> container = go.FindChild(kContainerName); container && container->Parent() == &go) {
        sound.SetParent(container, true);
    } else {
        SceneObject& made = SceneObject::Create(std::string(kContainerName));
        made.SetParent(&go, false);
        sound.SetParent(&made, false);
    }
    // Placed after parenting, so the container's own pose doesn't shift the sound away from `go`.
    sound.SetPose(go.Position(), go.Rotation());

    AudioSource& source = sound.Add<AudioSource>();
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    source.volume = volume;
    source.SetClip(audioClip);
    source.loop = loop;
    source.dopplerLevel = kDopplerLevel;
    source.spatialBlend = minDistance == 0 && maxDistance == 0 ? 0.0f : 1.0f;
    source.playOnEnable = playNow;
    if (playNow) source.Play();
    // Looping doesn't extend the life: a looped 3-second clip still goes after 3 seconds. Without
    // a clip the delay is 0.
    if (destroyAfterFinished) sound.DestroyAfter(audioClip ? audioClip->Length() : 0);
    return source;
}

}  // namespace dravelin
