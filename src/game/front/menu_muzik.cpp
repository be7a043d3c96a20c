/*
 * Keeps one music player alive across scene loads and walks it through a shuffled playlist.
 * Install listens for scene loads and creates the player with the first main menu; OnStart picks
 * the clips and starts EndlessPlayMusic, which moves from clip to clip. OnSceneLoaded holds the
 * music when a race scene arrives and resumes it afterwards. The stored mute, the audio source and
 * the routine id are shared by these paths, so a change to one has to respect the others.
 */
#include "game/front/menu_muzik.h"

#include "game/front/gameplay_sound_manager.h"
#include "game/garage/main_menu_handler.h"
#include "game/graphics/quality_settings_applier.h"

#include <span>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "game/common/invoke_system.h"
#include "game/common/random_extensions.h"
#include "game/common/roadwisp_properties.h"
#include "game/race/gameplay_handler.h"
#include "game/record/database.h"

namespace dravelin {

void MenuMuzik::OnCreate() {
    // A second player removes its own object and leaves instance_ alone; OnStart and OnDestroy
    // compare instance_ with this for the same reason.
    if (instance_) {
        Object().Destroy();
        return;
    }
    instance_ = this;
    muzik = Object().Get<AudioSource>();
    Object().SurviveSceneLoads();
    Scenes::Loaded.Subscribe(this, [this](Scene&, LoadMode) { OnSceneLoaded(); });
}

void MenuMuzik::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Scenes::Loaded.Subscribe([](Scene& scene, LoadMode) {
        if (instance_ || scene.Name() != kMainMenuScene) return;
        SceneObject& object = SceneObject::Create("Menu Music");
        // Added before MenuMuzik, whose OnCreate looks for a source on the same object.
        AudioSource& source = object.Add<AudioSource>();
        // The pause panels of the menus must not stop it.
        source.ignoreListenerPause = true;
        object.Add<MenuMusicVoiceHandler>();
        object.Add<MenuMuzik>();
    });
    // Only one piece of music is ever heard: the showroom's soundtrack is this player's source.
    Scenes::Loaded.Subscribe([](Scene&, LoadMode) {
        const Ref<ZD_MainMenuHandler> menu = ZD_MainMenuHandler::Instance();
        // The last test matters on later loads: once the showroom holds this player's source,
        // going on would stop it and destroy the player's own object.
        if (!instance_ || !instance_->muzik || !menu || menu->mainMenuSoundtrack == instance_->muzik) return;
        if (menu->mainMenuSoundtrack) {
            menu->mainMenuSoundtrack->Stop();
            menu->mainMenuSoundtrack->Object().Destroy();
        }
        menu->mainMenuSoundtrack = instance_->muzik;
    });
    ZD_QualitySettingsApplier::setMenuSoundtrackVolume = [](float volume) {
        const Ref<ZD_MainMenuHandler> menu = ZD_MainMenuHandler::Instance();
        if (menu && menu->mainMenuSoundtrack) menu->mainMenuSoundtrack->volume = volume;
    };
}

void MenuMuzik::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void MenuMuzik::OnStart() {
    if (instance_ != this) return;
    if (!muzik) muzik = Object().Get<AudioSource>();
    if (!muzik) muzik = &Object().Add<AudioSource>();
    muzik->volume = PlainPrefs().GetFloat("MusicVolume", kDefaultMusicVolume);
    if (muzikler.empty()) {
        if (const auto settings = ZD_RoadwispProperties::Instance()) muzikler = settings->mainMenuClips;
    }
    if (!muzikler.empty()) {
        muzik->loop = false;
        // Shuffled once per player, so each later round repeats the same order.
        RandomExtensions::Shuffle(Random::Game(), muzikler);
        muzik->SetClip(muzikler[static_cast<std::size_t>(index)]);
        routine = StartRoutine(EndlessPlayMusic());
    }
    const bool muted = Database::Instance().MuteMusic();
    Log::Info("{}Database Music = {}", title, muted);
    if (muted) {
        Log::Info("{}Music is muted in the database", title);
        // The playlist routine has been started already and will call Play again; the mute flag
        // keeps those clips silent.
        muzik->mute = true;
        muzik->Stop();
    } else {
        Log::Info("{}Music is not muted in the database", title);
        muzik->Play();
    }
}

Routine MenuMuzik::EndlessPlayMusic() {
    while (true) {
        // The step comes before the clip is set, so a newly started routine begins with the clip
        // after index. With three clips the index runs 0, 1, 2, 0.
        index = index + 1 >= static_cast<int>(muzikler.size()) ? 0 : index + 1;
        muzik->SetClip(muzikler[static_cast<std::size_t>(index)]);
        // Despite its name, this flag records that StopMusics paused a playing source. If UnPause
        // leaves the source silent, Play starts the new clip.
        if (isPlaying) {
            Log::Info("{}Music is unpausing.", title);
            muzik->UnPause();
            if (!muzik->IsPlaying()) muzik->Play();
        } else {
            Log::Info("{}Music is playing.", title);
            muzik->Play();
        }
        const float length = muzik->Clip() ? muzik->Clip()->Length() : 0;
        Log::Info("{}Index is -> {}", title, index);
        Log::Info("{}Waiting for {} seconds", title, length);
        co_await RealSeconds(length);
        // Covers a clip that outlasts its nominal length, and ends as well when the source has
        // gone.
        co_await Until([source = muzik] { return !source || !source->IsPlaying(); });
    }
}

void MenuMuzik::StopMusics() {
    if (muzik && muzik->IsPlaying()) {
        Log::Info("{}Music is pausing...", title);
        isPlaying = true;
        muzik->Pause();
    } else {
        Log::Info("{}Music is not playing...", title);
    }
    // The routine's wait runs in real time, so left alive it would go on to the next clip during
    // the pause.
    InvokeSystem::CheckAndStopRoutines(*this, std::span(&routine, 1));
}

void MenuMuzik::Mute() {
    Log::Info("{}Muting music...", title);
    Database::Instance().SetMuteMusic(true);
    if (!muzik) return;
    muzik->mute = Database::Instance().MuteMusic();
    muzik->Stop();
}

void MenuMuzik::UnMute() {
    Log::Info("{}Unmuting music...", title);
    Database::Instance().SetMuteMusic(false);
    if (!muzik) return;
    muzik->mute = false;
    muzik->Play();
}

void MenuMuzik::Pause() {
    Log::Info("{}Music is STOPPING", title);
    if (!muzik) return;
    muzik->Stop();
    Log::Info("{}[Music] DurduğuZaman : {} / {}", title, muzik->TimeSeconds(), muzik->Object().Name());
}

void MenuMuzik::Resume() {
    if (Database::Instance().MuteMusic() || !muzik) return;
    Log::Info("{}Music is not muted in the database", title);
    Log::Info("{}Music is resuming....", title);
    muzik->UnPause();
    Log::Info("{}[Music] Devam Ettiği Zaman : {} / {}", title, muzik->TimeSeconds(), muzik->Object().Name());
    const float length = muzik->Clip() ? muzik->Clip()->Length() : 0;
    // The old routine was cancelled by StopMusics, so the rest of the clip is waited out here. A
    // 180-second clip held at 50 leaves 130 seconds, after which ResumeAfter starts the playlist
    // routine and so the next clip.
    RemainingTime = length - muzik->TimeSeconds();
    StartRoutine(ResumeAfter(RemainingTime));
    Log::Info("{}RemainingTime : {}", title, RemainingTime);
}

Routine MenuMuzik::ResumeAfter(float seconds) {
    co_await RealSeconds(seconds);
    if (!muzikler.empty()) routine = StartRoutine(EndlessPlayMusic());
}

void MenuMuzik::SetMusicVolume(float value) {
    if (muzik) muzik->volume = value;
}

void MenuMuzik::FadeOutLevelChange() {
    if (muzik) StartRoutine(FadeOut());
}

// Game time: a fade that a loading screen freezes resumes with it.
Routine MenuMuzik::FadeOut() {
    const float start = muzik->volume;
    while (muzik && muzik->volume > 0) {
        // Steps are a share of the starting volume, so any volume fades in about kFadeSeconds:
        // from 0.35 it drops by 0.175 a second.
        muzik->volume -= start * Time::Delta() / kFadeSeconds;
        co_await NextFrame();
    }
    if (!muzik) co_return;
    Log::Info("{}FadeOutLevelChange() {{audioSource.stop}}", title);
    muzik->Stop();
    // Restored after the stop, or the next Play would be inaudible.
    muzik->volume = start;
}

// A race plays its own music: the menu's holds its place until the player is back.
void MenuMuzik::OnSceneLoaded() {
    const bool race = static_cast<bool>(ZD_GamePlayHandler::Instance());
    // Acts only on a change between race and menu: a race loaded after a race does not pause
    // twice, and one menu scene after another does not resume music that was never held.
    if (race && !heldForRace_) {
        heldForRace_ = true;
        StopMusics();
    } else if (!race && heldForRace_) {
        heldForRace_ = false;
        Resume();
    }
}

}  // namespace dravelin
