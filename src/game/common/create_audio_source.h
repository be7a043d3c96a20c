#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"

namespace dravelin {

struct ZD_CreateAudioSource {
    static constexpr std::string_view kContainerName = "All Audio Sources";

    // A sound object at `go`'s place, under its child kContainerName (made when missing). Both distances 0 make it
    // heard the same everywhere, others fully positional. With `destroyAfterFinished` the object goes after the
    // clip's length, played or not.
    static AudioSource& NewAudioSource(SceneObject& go, std::string audioName, float minDistance, float maxDistance,
                                       float volume, AudioClipPtr audioClip, bool loop, bool playNow,
                                       bool destroyAfterFinished);
};

}  // namespace dravelin
