#pragma once

#include "engine/audio/audio_source.h"

namespace dravelin {

// The interface's sound for a clip: the source of the object named like the clip when there is one, else a new one
// under the main camera that goes when the clip ends. It plays on while the game's sound is paused. None without a
// clip or a camera.
Ref<AudioSource> UiSound(const AudioClipPtr& clip, bool loop, bool playNow);

}  // namespace dravelin
