/*
 * Plays the engine's voices through OpenAL, either on the default device or into a loopback that
 * is rendered on request. Submit takes the whole list of voices to be heard now: it starts sources
 * for new ids, updates known ones and releases those no longer listed. The engine's clock leads,
 * and a source that drifts from it is moved back. Sources and clip buffers are kept for reuse in
 * one shared Library, which Close empties and resets.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "engine/audio/output.h"
#include "engine/core/log.h"

namespace dravelin {
namespace {

// Further apart than this, the library is put back where the engine's clock says playback is.
constexpr double kResyncSeconds = 0.1;

// Unopened lets the first sound open the default device; None means that no output is to be tried
// again.
enum class Mode { Unopened, Device, Loopback, None };

// `clip` is a bare pointer, used to find the voices of a clip that is going away. `seen` is
// cleared and set anew in a Submit that reaches the voices.
struct Playing {
    ALuint source = 0;
    const AudioClip* clip = nullptr;
    bool seen = false;
};

struct Library {
    Mode mode = Mode::Unopened;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    bool floatBuffers = false;
    // Keyed by voice id; an entry owns its source until Release parks it.
    std::unordered_map<std::uint64_t, Playing> voices;
    // Stopped sources without a buffer, ready for the next new voice.
    std::vector<ALuint> idleSources;
    // One buffer a clip, shared by all voices that play it. The key is an address, so Forget must
    // remove it before the clip is gone.
    std::unordered_map<const AudioClip*, ALuint> buffers;
};

// Never destroyed: clips held by statics may go after it.
Library& Lib() {
    static auto* library = new Library;
    return *library;
}

// Frees everything in the order OpenAL needs: sources let go of their buffers before those are
// deleted, and the context goes before its device. It also copes with a half-opened library or
// none at all. The mode ends as Unopened, so a caller that wants silence must set None afterwards.
void Close() {
    Library& lib = Lib();
    if (lib.context) {
        for (auto& [id, playing] : lib.voices) lib.idleSources.push_back(playing.source);
        for (ALuint source : lib.idleSources) {
            alSourceStop(source);
            alSourcei(source, AL_BUFFER, 0);
        }
        if (!lib.idleSources.empty())
            alDeleteSources(static_cast<ALsizei>(lib.idleSources.size()), lib.idleSources.data());
        for (auto& [clip, buffer] : lib.buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(lib.context);
    }
    if (lib.device) alcCloseDevice(lib.device);
    lib = Library{};
}

// The engine works out distances and Doppler shifts itself; the library only pans what it is given.
bool MakeContext(const ALCint* attributes) {
    Library& lib = Lib();
    // On failure a context may be left behind; the callers clean up with Close.
    lib.context = alcCreateContext(lib.device, attributes);
    if (!lib.context || !alcMakeContextCurrent(lib.context)) return false;
    // Before the sound library's own clean-up at exit, which complains of devices left open.
    static const bool closesAtExit = std::atexit(Close) == 0;
    (void)closesAtExit;
    alDistanceModel(AL_NONE);
    alDopplerFactor(0);
    lib.floatBuffers = alIsExtensionPresent("AL_EXT_FLOAT32");
    return true;
}

void OpenDefault() {
    Library& lib = Lib();
    lib.device = alcOpenDevice(nullptr);
    if (lib.device && MakeContext(nullptr)) {
        lib.mode = Mode::Device;
        return;
    }
    Close();
    // Set after Close, which resets the mode; otherwise the next Submit with voices would try the
    // device again.
    Lib().mode = Mode::None;
    Log::Info("There is no sound output; the game goes on in silence");
}

// Uploads a clip on first use and returns the same buffer from then on, which holds good because
// clips do not change.
ALuint BufferOf(const AudioClip& clip) {
    Library& lib = Lib();
    const auto found = lib.buffers.find(&clip);
    if (found != lib.buffers.end()) return found->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto size = [](std::size_t count, std::size_t each) { return static_cast<ALsizei>(count * each); };
    const ALenum shortFormat = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const std::span<const float> samples = clip.Samples();
    if (clip.IsCompact()) {
        const std::span<const std::int16_t> compact = clip.CompactSamples();
        alBufferData(buffer, shortFormat, compact.data(), size(compact.size(), sizeof(std::int16_t)),
                     clip.SampleRate());
    } else if (lib.floatBuffers) {
        const ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
        alBufferData(buffer, format, samples.data(), size(samples.size(), sizeof(float)), clip.SampleRate());
    } else {
        // Without float support the samples are converted just as AudioClip::Compact does it.
        std::vector<std::int16_t> shorts(samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            shorts[i] =
                static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * AudioClip::kCompactScale));
        }
        alBufferData(buffer, shortFormat, shorts.data(), size(shorts.size(), sizeof(std::int16_t)), clip.SampleRate());
    }
    lib.buffers.emplace(&clip, buffer);
    return buffer;
}

// Zero when the library has no source left to give.
ALuint TakeSource() {
    Library& lib = Lib();
    if (!lib.idleSources.empty()) {
        const ALuint source = lib.idleSources.back();
        lib.idleSources.pop_back();
        return source;
    }
    // Clears any earlier error, so that the check below sees only the result of alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    // Positions are taken relative to the listener, as AudioMix works them out.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    return source;
}

// Stops first, since a playing source refuses a change of buffer. Taking the buffer off lets
// Forget delete it while the source waits for reuse.
void Release(ALuint source) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    Lib().idleSources.push_back(source);
}

// Where in the clip the voice should be: at 7.5 s, a clip of 2 s is at 1.5 when looping and at its
// end, 2, when not.
double ClipSeconds(const AudioOutput::Voice& voice) {
    const double length = voice.clip->Length();
    if (voice.loop && length > 0) return std::fmod(voice.seconds, length);
    return std::min(voice.seconds, length);
}

// The clip is bound only when the voice is fresh, so an id must stand for the same clip as long as
// it stays listed.
void Apply(const AudioOutput::Voice& voice, Playing& playing, bool fresh) {
    const ALuint source = playing.source;
    if (fresh) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(*voice.clip)));
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(ClipSeconds(voice)));
    }
    alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, voice.pitch);
    // OpenAL looks along -z while the engine's forward is +z, hence the sign.
    alSource3f(source, AL_POSITION, voice.position.x, voice.position.y, -voice.position.z);

    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A fresh voice that is on hold is not started at all; it keeps the offset set above until it
    // advances.
    if (!voice.advancing) {
        if (state == AL_PLAYING) alSourcePause(source);
        return;
    }
    float heard = 0;
    alGetSourcef(source, AL_SEC_OFFSET, &heard);
    double apart = std::abs(heard - ClipSeconds(voice));
    // In a loop of 2 s, 1.98 heard against 0.01 expected looks 1.97 apart but is only 0.03.
    if (voice.loop) apart = std::min(apart, voice.clip->Length() - apart);  // Either side of the loop's seam.
    const bool ended = state == AL_STOPPED;
    // Small drift is left alone, as moving a playing source can be heard. A source that has
    // stopped while its voice still advances is rewound, so that the offset counts for the next
    // play.
    if (!fresh && (ended || apart > kResyncSeconds)) {
        if (ended) alSourceRewind(source);
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(ClipSeconds(voice)));
    }
    // Playing a source that already plays would restart it from the beginning, so the state is
    // checked.
    if (state != AL_PLAYING || ended) alSourcePlay(source);
}

}  // namespace

bool AudioDevice::OpenLoopback(int sampleRate) {
    Close();
    Library& lib = Lib();
    // Stands for the early returns below; the later failure sets it again because Close resets it.
    lib.mode = Mode::None;
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    const auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    lib.renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !lib.renderSamples) return false;
    lib.device = open(nullptr);
    // Pairs of name and value, ended by zero. Float stereo must match the two interleaved channels
    // that Render allots.
    const ALCint attributes[] = {ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,      ALC_FREQUENCY,  sampleRate,
                                 ALC_HRTF_SOFT,        ALC_FALSE,      0};
    if (!lib.device || !MakeContext(attributes)) {
        Close();
        Lib().mode = Mode::None;
        return false;
    }
    lib.mode = Mode::Loopback;
    return true;
}

std::vector<float> AudioDevice::Render(int frames) {
    constexpr int kChannels = 2;
    // Starts out as zeros, which is the silence returned without a loopback. 480 frames make 960
    // samples; a negative count makes none.
    std::vector<float> samples(static_cast<std::size_t>(std::max(frames, 0)) * kChannels);
    Library& lib = Lib();
    if (lib.mode == Mode::Loopback && frames > 0) lib.renderSamples(lib.device, samples.data(), frames);
    return samples;
}

void AudioDevice::OpenNone() {
    Close();
    Lib().mode = Mode::None;
}

bool AudioDevice::IsOpen() {
    const Mode mode = Lib().mode;
    return mode == Mode::Device || mode == Mode::Loopback;
}

void AudioOutput::Submit(std::span<const Voice> voices) {
    Library& lib = Lib();
    if (lib.mode == Mode::Unopened) {
        // An empty list does not open the device, so a game without sounds leaves it alone.
        if (voices.empty()) return;
        OpenDefault();
    }
    if (!lib.context) return;
    for (auto& [id, playing] : lib.voices) playing.seen = false;
    for (const Voice& voice : voices) {
        if (!voice.clip || voice.clip->Frames() == 0) continue;
        auto found = lib.voices.find(voice.id);
        const bool fresh = found == lib.voices.end();
        if (fresh) {
            const ALuint source = TakeSource();
            // The voice is not recorded, so the next Submit tries again and starts it where its
            // clock is by then.
            if (source == 0) continue;
            found = lib.voices.emplace(voice.id, Playing{source, voice.clip.get()}).first;
        }
        found->second.seen = true;
        Apply(voice, found->second, fresh);
    }
    // Runs after the updates, so the sources freed here serve new voices from the next Submit on.
    std::erase_if(lib.voices, [](const auto& entry) {
        if (entry.second.seen) return false;
        Release(entry.second.source);
        return true;
    });
}

void AudioOutput::Forget(const AudioClip& clip) {
    Library& lib = Lib();
    const auto found = lib.buffers.find(&clip);
    // No buffer means no voice of this clip either, since a voice gets its buffer as it is added.
    // After Close this also ends the call before OpenAL is touched.
    if (found == lib.buffers.end()) return;
    // The voices go first: a buffer still attached to a source cannot be deleted.
    std::erase_if(lib.voices, [&](const auto& entry) {
        if (entry.second.clip != &clip) return false;
        Release(entry.second.source);
        return true;
    });
    alDeleteBuffers(1, &found->second);
    lib.buffers.erase(found);
}

}  // namespace dravelin
