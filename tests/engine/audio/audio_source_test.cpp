/*
 * Follows the playback state of audio sources with no device open, so position and end of clip
 * must come from the clock alone. Each test makes sources on their own scene objects, runs frames
 * or seconds through the harness and compares the position with the time that has passed. Covered
 * are looping, pitch, seeking, pausing, the listener's global pause, Doppler shift and enabling.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "support/harness.h"

// Playback state with no output at all, under the virtual clock.
namespace dravelin {
namespace {

// The samples do not matter, only the length: at 1000 Hz one second is 1000 frames.
AudioClipPtr Silence(double seconds) {
    return AudioClip::FromWave(
        "quiet", seconds, [](double) { return 0.0f; }, 1000);
}

class AudioSourceTest : public testing::Test {
protected:
    void SetUp() override { AudioDevice::OpenNone(); }

    // The scene object holds the source, so the reference is good only until that object is
    // destroyed.
    AudioSource& MakeSource(double clipSeconds = 1) {
        AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
        source.SetClip(Silence(clipSeconds));
        return source;
    }
};

TEST_F(AudioSourceTest, PlaysToTheEndOfItsClipOnGameTime) {
    AudioSource& source = MakeSource(1);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.TimeSeconds(), 0);

    test::RunSeconds(0.5);
    EXPECT_NEAR(source.TimeSeconds(), 0.5, 1e-3);
    EXPECT_TRUE(source.IsPlaying());
    test::RunSeconds(0.5);
    EXPECT_FALSE(source.IsPlaying());
    // At the end the position goes back to the start rather than staying at 1.
    EXPECT_EQ(source.TimeSeconds(), 0);
    EXPECT_FALSE(AudioDevice::IsOpen());
}

TEST_F(AudioSourceTest, ALongFrameCountsInFullThoughGameTimeCutsItShort) {
    AudioSource& source = MakeSource(5);
    source.Play();
    const double gameStart = Time::Now();
    // A single frame of two seconds: game time moves on by less than one, the source by the full
    // two.
    FrameLoop::RunFrame(2);
    EXPECT_LT(Time::Now() - gameStart, 1);
    EXPECT_NEAR(source.TimeSeconds(), 2, 1e-3) << "the device played all through the stall";
}

TEST_F(AudioSourceTest, LoopsPitchAndTimeSetTheCourse) {
    AudioSource& looping = MakeSource(1);
    looping.loop = true;
    AudioSource& fast = MakeSource(1);
    fast.pitch = 2;
    AudioSource& late = MakeSource(1);
    looping.Play();
    fast.Play();
    late.Play();
    late.SetTimeSeconds(0.8f);

    test::RunSeconds(0.3);
    // 0.3 s at double pitch covers 0.6 s of the clip, while the late source has gone from 0.8 past
    // its end at 1.
    EXPECT_NEAR(fast.TimeSeconds(), 0.6, 1e-3);
    EXPECT_FALSE(late.IsPlaying());
    test::RunSeconds(2.2);
    EXPECT_TRUE(looping.IsPlaying());
    // 2.5 s into a one-second loop is halfway through the third round.
    EXPECT_NEAR(looping.TimeSeconds(), 0.5, 1e-3);
    EXPECT_FALSE(fast.IsPlaying());

    // Looping turned off lets the current round finish.
    looping.loop = false;
    // From 0.5 to 0.9, still within the round; the next 0.2 s crosses the end, and this time it
    // does not start again.
    test::RunSeconds(0.4);
    EXPECT_TRUE(looping.IsPlaying());
    test::RunSeconds(0.2);
    EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndStopForgetsIt) {
    AudioSource& source = MakeSource(1);
    source.Play();
    test::RunSeconds(0.25);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    test::RunSeconds(2);
    // The two seconds spent paused add nothing.
    EXPECT_NEAR(source.TimeSeconds(), 0.25, 1e-3);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    test::RunSeconds(0.5);
    EXPECT_NEAR(source.TimeSeconds(), 0.75, 1e-3);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSeconds(), 0);
    source.Play();
    source.SetClip(Silence(2));
    EXPECT_FALSE(source.IsPlaying()) << "a new clip stops the old one";
}

TEST_F(AudioSourceTest, TheListenersPauseHoldsAllButThoseThatIgnoreIt) {
    AudioSource& music = MakeSource(10);
    AudioSource& click = MakeSource(10);
    click.ignoreListenerPause = true;
    music.Play();
    click.Play();
    test::RunSeconds(1);

    AudioListener::SetPaused(true);
    // Stops game time as well, so the click's two further seconds can only come from real time.
    Time::SetScale(0);
    test::RunSeconds(2);
    EXPECT_TRUE(music.IsPlaying()) << "held, not stopped";
    EXPECT_NEAR(music.TimeSeconds(), 1, 1e-3);
    EXPECT_NEAR(click.TimeSeconds(), 3, 1e-3) << "on real time, through the stopped game clock";

    // The pause and the time scale are global, so both are put back for the music to move again
    // and for later tests.
    AudioListener::SetPaused(false);
    Time::SetScale(1);
    test::RunSeconds(1);
    EXPECT_NEAR(music.TimeSeconds(), 2, 1e-3);
}

TEST_F(AudioSourceTest, MotionShiftsThePitchOfASpatialSource) {
    SceneObject::Create("Ears").Add<AudioListener>();
    struct Case {
        const char* what;
        float metresPerSecond;  // Towards the listener.
        float dopplerLevel;
        double expectedSeconds;
    };
    // A tenth of 343 m/s. A source nearing at that speed is heard 1 / (1 - 0.1), about 1.11 times
    // as fast, and one moving away 1 / (1 + 0.1), about 0.91 times.
    constexpr float kTenthOfSound = 34.3f;
    for (const Case& c : {Case{"approaching", kTenthOfSound, 1, 1 / 0.9}, Case{"leaving", -kTenthOfSound, 1, 1 / 1.1},
                          Case{"no Doppler", kTenthOfSound, 0, 1}}) {
        AudioSource& source = MakeSource(10);
        source.spatialBlend = 1;
        source.dopplerLevel = c.dopplerLevel;
        source.Object().SetPosition({0, 0, 100});
        source.Play();
        // One frame at rest first, so that the measured stretch starts after the source has been
        // placed.
        test::RunFrames(1);
        const float start = source.TimeSeconds();
        for (int frame = 0; frame < 60; ++frame) {
            const Vec3 at = source.Object().Position();
            // Lower z is nearer the listener. In the 60 frames, one second, the source covers 34.3
            // m of its 100 and so never passes it.
            source.Object().SetPosition({0, 0, at.z - c.metresPerSecond * static_cast<float>(test::kFrameSeconds)});
            test::RunFrames(1);
        }
        EXPECT_NEAR(source.TimeSeconds() - start, c.expectedSeconds, 0.01) << c.what;
        source.Object().Destroy();
    }
}

TEST_F(AudioSourceTest, PlaysOnEnableAndStopsWhenDisabled) {
    AudioSource& source = MakeSource(5);
    source.playOnEnable = true;
    // The source was already enabled when the flag was set, so it has to be switched off and on
    // for the flag to take effect.
    source.SetEnabled(false);
    source.SetEnabled(true);
    EXPECT_TRUE(source.IsPlaying());
    // Deactivating the object stops the source just as disabling the component does.
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.playOnEnable = false;
    source.Object().SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace dravelin
