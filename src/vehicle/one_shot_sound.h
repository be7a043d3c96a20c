#pragma once

#include <memory>
#include <string>

namespace dravelin {

class AudioClip;
class AudioSource;
class SceneObject;

// Plays a clip once from an object of its own at the place of `at`, heard the same everywhere, and removes that
// object when the clip has played. Nothing without a clip.
AudioSource* PlayOneShotSound(SceneObject& at, std::shared_ptr<const AudioClip> clip, float volume = 1,
                              std::string name = "One Shot Audio");

}  // namespace dravelin
