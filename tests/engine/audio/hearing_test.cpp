/*
 * Drives the audio engine the way a game does and measures what comes out, without a sound card.
 * The fixture opens a loopback device and sets up one listener and one looping tone source. Each
 * test changes the source, the listener or the application, and then Hear runs frames and renders
 * the matching stretch of samples in lockstep. Loudness reduces those samples to the strength of
 * one frequency in one channel, so the tests compare numbers, mostly as ratios to a reference
 * measurement.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mix.h"
#include "engine/audio/audio_source.h"
#include "engine/host/application.h"
#include "engine/scene/scene_object.h"
#include "support/harness.h"
#include "tones.h"

// What the sound library renders from the sources, through a loopback output that plays in step with the frames.
namespace dravelin {
namespace {

constexpr int kRate = 48000;
constexpr double kTone = 1000;
// One sixtieth of a second of sound: 48000 / 60 = 800 samples for each channel, so a stereo render
// of one frame holds 1600 floats.
constexpr int kFramesAFrame = kRate / 60;

class HearingTest : public testing::Test {
protected:
    // The clip lasts one second and so holds 1000 whole cycles of the tone. Its end meets its
    // beginning in phase, and looping adds no click that would show up at other frequencies.
    void SetUp() override {
        ASSERT_TRUE(AudioDevice::OpenLoopback(kRate));
        SceneObject::Create("Ears").Add<AudioListener>();
        source = &SceneObject::Create("Speaker").Add<AudioSource>();
        source->SetClip(AudioClip::FromSamples("tone", test::Sine(kTone, 1, kRate), 1, kRate));
        source->loop = true;
    }

    // Stereo samples of that many seconds, after a tenth of a second for the change to settle.
    std::vector<float> Hear(double seconds = 0.25) {
        std::vector<float> heard;
        // With the default quarter second this is 0.35 * 60 = 21 frames, of which the first 6 are
        // dropped. The remaining 15 give 12000 samples a channel, which is 250 whole cycles at
        // 1000 Hz and 375 at 1500 Hz, so neither tone leaks into the measurement of the other.
        const int frames = static_cast<int>((0.1 + seconds) * 60);
        for (int frame = 0; frame < frames; ++frame) {
            test::RunFrames(1);
            // Rendering also happens for the frames that are dropped, because the output has to
            // advance with the game for a change to settle.
            const std::vector<float> more = AudioDevice::Render(kFramesAFrame);
            if (frame >= 6) heard.insert(heard.end(), more.begin(), more.end());
        }
        return heard;
    }

    // Undoes whatever a case of the volume table may have changed. A new case that touches another
    // setting must have it reset here, or it would spoil the cases after it.
    void Restore() {
        source->volume = 1;
        source->mute = false;
        source->ignoreListenerPause = false;
        source->ignoreListenerVolume = false;
        source->UnPause();
        AudioListener::SetVolume(1);
        AudioListener::SetPaused(false);
        Application::SetPaused(false);
    }

    // Each call runs the game on and listens afresh, so two calls in a row measure two successive
    // stretches of sound, not the same one twice. Channel 0 is left and 1 is right.
    double Loudness(double hertz = kTone, int channel = 0) {
        return test::AmplitudeAt(Hear(), hertz, kRate, 2, channel);
    }

    AudioSource* source = nullptr;
};

TEST_F(HearingTest, APlayingSourceIsHeardAtItsFrequencyUntilItStops) {
    EXPECT_LT(Loudness(), 1e-4) << "nothing plays yet";
    source->Play();
    const double playing = Loudness();
    EXPECT_GT(playing, 0.1);
    // A click or noise would be loud at 1500 Hz as well, so this shows that the sound is the tone
    // itself.
    EXPECT_LT(Loudness(1500), playing / 20);
    source->Stop();
    EXPECT_LT(Loudness(), 1e-4);
}

TEST_F(HearingTest, VolumesMuteAndThePauseScaleWhatIsHeard) {
    source->Play();
    // The expected values are fractions of this measurement, so the table does not depend on the
    // absolute level of the mix. A volume of 0.5, for example, has to land between 0.45 and 0.55
    // of it.
    const double full = Loudness();
    ASSERT_GT(full, 0.1);

    struct Case {
        const char* what;
        std::function<void(AudioSource&)> change;
        double expected;  // Of full loudness.
    };
    const std::vector<Case> cases = {
        {"volume", [](AudioSource& s) { s.volume = 0.5f; }, 0.5},
        {"mute", [](AudioSource& s) { s.mute = true; }, 0},
        {"listener volume", [](AudioSource&) { AudioListener::SetVolume(0.25f); }, 0.25},
        {"listener volume, ignored",
         [](AudioSource& s) {
             AudioListener::SetVolume(0.25f);
             s.ignoreListenerVolume = true;
         },
         1},
        {"listener pause", [](AudioSource&) { AudioListener::SetPaused(true); }, 0},
        {"listener pause, ignored",
         [](AudioSource& s) {
             AudioListener::SetPaused(true);
             s.ignoreListenerPause = true;
         },
         1},
        {"source pause", [](AudioSource& s) { s.Pause(); }, 0},
        {"application paused (minimised), whatever the source ignores",
         [](AudioSource& s) {
             // Both exemptions are switched on to show that they cover the listener's settings but
             // not a paused application.
             s.ignoreListenerPause = s.ignoreListenerVolume = true;
             Application::SetPaused(true);
         },
         0},
    };
    for (const Case& c : cases) {
        c.change(*source);
        EXPECT_NEAR(Loudness() / full, c.expected, 0.05) << c.what;
        Restore();
    }
}

TEST_F(HearingTest, PitchMovesTheFrequency) {
    source->pitch = 2;
    source->Play();
    const double octave = Loudness(2 * kTone);
    EXPECT_GT(octave, 0.1);
    EXPECT_LT(Loudness(kTone), octave / 20);
}

TEST_F(HearingTest, WhenTooManyPlayTheLeastImportantGoesUnheard) {
    // The crowd hums at 3000 Hz, so it can take up the voices without counting as loudness at the
    // 1000 Hz that is measured.
    const AudioClipPtr hum = AudioClip::FromSamples("hum", test::Sine(3 * kTone, 1, kRate), 1, kRate);
    for (int i = 0; i < AudioMix::kMaxVoices; ++i) {
        AudioSource& other = SceneObject::Create("Crowd").Add<AudioSource>();
        other.SetClip(hum);
        other.loop = true;
        other.volume = 0.005f;
        other.priority = 100;
        other.Play();
    }
    // A lower number matters more: 200 loses to the crowd's 100, and 0 beats it. The second change
    // is made without another Play, so a source that went unheard must win a voice back while it
    // is playing.
    source->priority = 200;
    source->Play();
    EXPECT_LT(Loudness(), 1e-4);
    source->priority = 0;
    EXPECT_GT(Loudness(), 0.1);
}

TEST_F(HearingTest, ASpatialSourceComesFromItsSideAndFadesWithDistance) {
    source->spatialBlend = 1;
    source->minDistance = 1;
    source->maxDistance = 20;
    source->Object().SetPosition({10, 0, 0});
    source->Play();
    const double right = Loudness(kTone, 1);
    const double left = Loudness(kTone, 0);
    EXPECT_GT(right, 2 * left) << "the source is to the listener's right";

    source->Object().SetPosition({30, 0, 0});
    Hear(0.1);  // Moving away fast shifts the pitch for a frame.
    EXPECT_LT(Loudness(kTone, 1), 1e-4) << "beyond the greatest distance";
}

}  // namespace
}  // namespace dravelin
