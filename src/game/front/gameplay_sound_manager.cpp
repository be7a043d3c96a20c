/*
 * Links the volume sliders and the menu music through the plain preferences. A slider's setter
 * stores the value and then raises OnSoundChanged, and the music handler reads the value back from
 * the store. The store must therefore be written before the event is raised.
 */
#include "game/front/gameplay_sound_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "game/graphics/ui_options_manager.h"

namespace dravelin {

void GameplaySoundManager::OnCreate() {
    const PreferenceStore& prefs = PlainPrefs();
    // Set without notifying, so that filling in the stored value does not count as the player
    // moving the slider.
    if (sound) sound->SetValueWithoutNotify(prefs.GetFloat(ZD_UIOptionsManager::kMasterVolumeKey, kDefaultVolume));
    if (music) music->SetValueWithoutNotify(prefs.GetFloat(ZD_UIOptionsManager::kMusicVolumeKey, kDefaultVolume));
}

void GameplaySoundManager::SetMasterVolume(Slider& slider) {
    PlainPrefs().SetFloat(ZD_UIOptionsManager::kMasterVolumeKey, slider.Value());
    OnSoundChanged.Raise();
    AudioListener::SetVolume(slider.Value());
}

void GameplaySoundManager::SetMusicVolume(Slider& slider) {
    PlainPrefs().SetFloat(ZD_UIOptionsManager::kMusicVolumeKey, slider.Value());
    OnSoundChanged.Raise();
}

void MenuMusicVoiceHandler::OnCreate() {
    if (!audio) audio = Object().Get<AudioSource>();
    // SetMasterVolume works through the listener, so this flag is what keeps the master volume off
    // the music.
    if (audio) audio->ignoreListenerVolume = true;
    ZD_UIOptionsManager::OnOptionsChanged.Subscribe(this, &MenuMusicVoiceHandler::Follow);
    GameplaySoundManager::OnSoundChanged.Subscribe(this, &MenuMusicVoiceHandler::Follow);
}

void MenuMusicVoiceHandler::OnDestroy() {
    // Both events are static and outlive the component; a subscription left behind would call an
    // object that is gone.
    ZD_UIOptionsManager::OnOptionsChanged.Unsubscribe(this);
    GameplaySoundManager::OnSoundChanged.Unsubscribe(this);
}

void MenuMusicVoiceHandler::Follow() {
    if (audio)
        audio->volume =
            PlainPrefs().GetFloat(ZD_UIOptionsManager::kMusicVolumeKey, GameplaySoundManager::kDefaultVolume);
}

}  // namespace dravelin
