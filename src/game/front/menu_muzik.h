#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace dravelin {

// The menu music: one player for the whole process, playing a shuffled playlist without end. It honours the stored
// mute and falls silent while a race plays its own music, so only one piece is ever heard.
class MenuMuzik : public Component {
public:
    static constexpr std::string_view title = "[MENU_MUZİK] ";
    static constexpr float kDefaultMusicVolume = 0.35f;
    static constexpr float kFadeSeconds = 2;

    Ref<AudioSource> muzik;
    std::vector<AudioClipPtr> muzikler;
    int index = 0;
    RoutineId routine{};
    bool isPlaying = false;
    float RemainingTime = 0;

    static constexpr std::string_view kMainMenuScene = "DaduvazIdezOvov";

    static Ref<MenuMuzik> Instance() { return instance_; }
    // Starts the player with the first main menu, on the playlist of the driving settings.
    static void Install();

    void StopMusics();
    void Mute();
    void UnMute();
    void Pause();
    void Resume();
    void SetMusicVolume(float value);
    void SetSoundVolume(float /*value*/) {}
    void FadeOutLevelChange();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine EndlessPlayMusic();
    Routine ResumeAfter(float seconds);
    Routine FadeOut();
    void OnSceneLoaded();

    static inline Ref<MenuMuzik> instance_;
    bool heldForRace_ = false;
};

}  // namespace dravelin
