/*
 * Follows the menu music from its playlist through mute, fade and volume to its hand-over between
 * showroom and race. StartMusic builds the player with three short tracks and runs a frame; the
 * tests then advance time and read the player's AudioSource. Volume changes reach that source from
 * the sound sliders, the options event and the quality settings. The last tests load scenes, where
 * the music replaces the showroom's soundtrack or falls silent for a race.
 */
#include <gtest/gtest.h>

#include "../race/race_fixture.h"

#include "engine/audio/audio_listener.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "game/front/gameplay_sound_manager.h"
#include "game/front/menu_muzik.h"
#include "game/garage/main_menu_handler.h"
#include "game/graphics/quality_settings_applier.h"
#include "game/graphics/ui_options_manager.h"
#include "game/record/database.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

// Short, so that a test can outlast a track cheaply. Waits add 0.05 or 0.5 s to be past the end,
// when the next clip has taken over.
constexpr double kTrackSeconds = 1;

// A constant sample is enough, because the tests ask which clip is set and whether it plays, not
// how it sounds.
AudioClipPtr Track(const char* name) {
    return AudioClip::FromWave(name, kTrackSeconds, [](double) { return 0.1f; });
}

// The source is added before the player and the playlist is filled before the frame runs, so both
// are there when the music starts.
MenuMuzik& StartMusic() {
    SceneObject& object = SceneObject::Create("Menu Music");
    object.Add<AudioSource>();
    object.Add<MenuMusicVoiceHandler>();
    MenuMuzik& music = object.Add<MenuMuzik>();
    music.muzikler = {Track("A"), Track("B"), Track("C")};
    RunFrames(1);
    return music;
}

TEST(MenuMusic, ThePlaylistPlaysFromItsSecondEntryRoundAndRound) {
    MenuMuzik& music = StartMusic();
    const std::vector<AudioClipPtr> order = music.muzikler;
    EXPECT_FLOAT_EQ(music.muzik->volume, 0.35f);
    // Three tracks give the indices 1, 2, 0 and then 1 again: the step after the last entry wraps
    // to the first, which is heard third.
    for (const std::size_t expected : {1, 2, 0, 1}) {
        EXPECT_TRUE(music.muzik->IsPlaying());
        EXPECT_EQ(music.muzik->Clip(), order[expected]);
        RunSeconds(kTrackSeconds + 0.05);
    }
}

TEST(MenuMusic, OnlyOnePlayerEverPlays) {
    MenuMuzik& first = StartMusic();
    SceneObject& second = SceneObject::Create("Second Music");
    second.Add<AudioSource>();
    second.Add<MenuMuzik>();
    // The frames let the second player notice the first and take its whole object away, not just
    // its component.
    RunFrames(2);
    EXPECT_EQ(MenuMuzik::Instance().Get(), &first);
    EXPECT_FALSE(SceneObject::Find("Second Music"));
}

TEST(MenuMusic, AStoredMuteKeepsItSilentUntilUnmuted) {
    // Stored before the music starts, since the player takes its mute from the record at that
    // point.
    Database::Instance().SetMuteMusic(true);
    MenuMuzik& music = StartMusic();
    EXPECT_TRUE(music.muzik->mute);
    // 1.5 s runs past the end of the first track, so this also shows that a change of track does
    // not lift the mute.
    RunSeconds(kTrackSeconds + 0.5);
    EXPECT_TRUE(music.muzik->mute);
    music.Resume();
    EXPECT_TRUE(music.muzik->mute) << "resuming while muted does nothing";
    // Unmuting clears the stored flag as well as the one on the source, so the next start is not
    // silent again.
    music.UnMute();
    EXPECT_FALSE(Database::Instance().MuteMusic());
    EXPECT_FALSE(music.muzik->mute);
    EXPECT_TRUE(music.muzik->IsPlaying());
}

TEST(MenuMusic, AFadeOutTakesTwoSecondsAndLeavesTheVolumeAsItWas) {
    MenuMuzik& music = StartMusic();
    // The fade lasts longer than the one-second track. Looping keeps the source playing, so the
    // stop seen at the end comes from the fade and not from the end of the clip.
    music.muzik->loop = true;
    music.SetMusicVolume(0.5f);
    music.StopMusics();
    music.muzik->Play();
    music.FadeOutLevelChange();
    RunSeconds(1);
    // Halfway through the two seconds, 0.5 has fallen to 0.25; the tolerance allows for the size
    // of a frame step. Once the source has stopped, the volume is back at 0.5, ready for the next
    // Play.
    EXPECT_NEAR(music.muzik->volume, 0.25f, 0.02f);
    EXPECT_TRUE(music.muzik->IsPlaying());
    RunSeconds(1.1);
    EXPECT_FALSE(music.muzik->IsPlaying());
    EXPECT_FLOAT_EQ(music.muzik->volume, 0.5f);
}

TEST(MenuMusic, ItsVolumeFollowsTheMusicOptionAndNotTheMasterVolume) {
    MenuMuzik& music = StartMusic();
    EXPECT_TRUE(music.muzik->ignoreListenerVolume);
    SceneObject& sliders = SceneObject::Create("Sound Options");
    Slider& master = sliders.AddChild("Master").Add<Slider>();
    Slider& musicSlider = sliders.AddChild("Music").Add<Slider>();
    GameplaySoundManager& sound = sliders.Add<GameplaySoundManager>();
    sound.sound = master;
    sound.music = musicSlider;
    RunFrames(1);

    // The slider is moved without raising its event, so the explicit call below is what carries
    // the value.
    master.SetValueWithoutNotify(0.3f);
    sound.SetMasterVolume(master);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.3f);
    EXPECT_FLOAT_EQ(music.muzik->volume, 0.35f);

    musicSlider.SetValueWithoutNotify(0.8f);
    sound.SetMusicVolume(musicSlider);
    EXPECT_FLOAT_EQ(music.muzik->volume, 0.8f);

    // The options panel's slider is heard the same way.
    PlainPrefs().SetFloat(ZD_UIOptionsManager::kMusicVolumeKey, 0.1f);
    // The options panel stores its value first and raises the event afterwards; the music reads
    // the stored 0.1 when it hears it.
    ZD_UIOptionsManager::OnOptionsChanged.Raise();
    EXPECT_FLOAT_EQ(music.muzik->volume, 0.1f);
}

// Adds up the playing sources below every root, so a soundtrack left running beside the menu music
// would make the count 2.
int PlayingSources() {
    int playing = 0;
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
        for (const Ref<AudioSource>& source : root->GetAllInChildren<AudioSource>()) playing += source->IsPlaying();
    }
    return playing;
}

// The showroom brings a soundtrack of its own; the menu music takes its place, so only one piece is heard.
TEST(MenuMusic, TheShowroomsSoundtrackIsTheMenuMusic) {
    // Installed before the scene is loaded, so that the music can step in when the showroom
    // arrives.
    MenuMuzik::Install();
    MenuMuzik& music = StartMusic();
    Scenes::Register({std::string(MenuMuzik::kMainMenuScene), 1, [] {
                          SceneObject& root = SceneObject::Create("Showroom");
                          // Kept inactive while it is put together, so the handler wakes with its
                          // spawn point and its own soundtrack already set.
                          root.SetActive(false);
                          ZD_MainMenuHandler& menu = root.AddChild("Menu").Add<ZD_MainMenuHandler>();
                          menu.carSpawnLocation = &root.AddChild("Spawn");
                          AudioSource& own = root.AddChild("Main Menu Soundtrack").Add<AudioSource>();
                          own.SetClip(Track("Own"));
                          own.loop = true;
                          own.Play();
                          menu.mainMenuSoundtrack = own;
                          root.SetActive(true);
                      }});
    Scenes::Load(MenuMuzik::kMainMenuScene);
    RunFrames(2);
    EXPECT_EQ(ZD_MainMenuHandler::Instance()->mainMenuSoundtrack, music.muzik);
    EXPECT_EQ(PlayingSources(), 1);
    // The quality settings address the showroom's soundtrack, which is now the menu music's
    // source, so the change lands there.
    ZD_QualitySettingsApplier::setMenuSoundtrackVolume(0.2f);
    EXPECT_FLOAT_EQ(music.muzik->volume, 0.2f);
}

// A race plays its own music: the menu's holds its place and comes back with the menu.
TEST(MenuMusic, ARaceSilencesItUntilTheMenuIsBack) {
    MenuMuzik& music = StartMusic();
    SetUpRace(ZD_GamePlayHandler::Mode::OneWay);
    LoadRace();
    RunFrames(2);
    EXPECT_FALSE(music.muzik->IsPlaying());
    // Any menu-like scene will do for the return; this one has a different name from
    // kMainMenuScene and holds no soundtrack.
    Scenes::Register({"Music Menu", 1, [] { SceneObject::Create("Menu"); }});
    Scenes::Load("Music Menu");
    RunFrames(2);
    EXPECT_TRUE(music.muzik->IsPlaying());
}

}  // namespace
}  // namespace dravelin::test
