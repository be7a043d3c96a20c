#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/slider.h"

namespace dravelin {

// The master and music volume sliders of the sound options.
class GameplaySoundManager : public Component {
public:
    static constexpr float kDefaultVolume = 0.35f;
    static inline Event<> OnSoundChanged;

    Ref<Slider> sound;
    Ref<Slider> music;

    void SetMasterVolume(Slider& slider);
    void SetMusicVolume(Slider& slider);

protected:
    void OnCreate() override;
};

// Keeps an audio source at the stored music volume; the master volume does not scale it.
class MenuMusicVoiceHandler : public Component {
public:
    Ref<AudioSource> audio;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Follow();
};

}  // namespace dravelin
