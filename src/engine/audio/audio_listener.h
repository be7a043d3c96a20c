#pragma once

#include "engine/scene/component.h"

namespace dravelin {

// The ears of the scene, on its object's pose. The one enabled last is the one that hears; with none, sounds are heard
// from the world's origin.
class AudioListener : public Component {
public:
    // 0..1, over every source except those that ignore it.
    static float Volume();
    static void SetVolume(float volume);

    // While paused, sources hold their place and are silent, except those that ignore the pause.
    static bool IsPaused();
    static void SetPaused(bool paused);

    // Null when none is enabled.
    static AudioListener* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dravelin
