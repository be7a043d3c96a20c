#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/playback_clock.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace dravelin {

class Texture;
class TheoraStream;

// Plays an Ogg Theora clip into a texture, and its Vorbis sound through an audio source. Frames are decoded at
// Phase::Present, in step with game or real time, so playback needs neither a display nor a sound device. A clip that
// is missing or damaged counts as prepared and, once played, as finished: nothing waits on it for ever.
class VideoPlayer : public Component {
public:
    enum class TimeSource { GameTime, RealTime };

    bool loop = false;
    bool playOnEnable = false;
    TimeSource timeSource = TimeSource::GameTime;
    // The sound goes here; when empty, to the audio source on the same object, if there is one. Playing sets the
    // source's clip, turns its looping off, and lets it ignore the listener's pause exactly when the video runs on
    // real time, so that picture and sound keep the same clock.
    Ref<AudioSource> audioOutput;

    // Raised when Prepare is done, and each time the end of the clip is reached (looping or not).
    Event<> Prepared;
    Event<> Finished;

    VideoPlayer();
    ~VideoPlayer() override;

    const std::string& ClipName() const { return clipName_; }
    // A file among the assets ("intro.ogv"), or a path when it holds a slash. Stops what plays.
    void SetClip(std::string name);

    // Reads and checks the clip, and decodes its sound.
    void Prepare();
    bool IsPrepared() const { return prepared_; }
    // Prepared, but there was nothing that could be played.
    bool HasFailed() const { return prepared_ && !stream_; }

    // Prepares first when that is not done.
    void Play();
    void Pause();
    // Back to the start.
    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }

    // Seconds into the clip.
    double TimeSeconds() const;
    double LengthSeconds() const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The frame shown now, counted from 0; -1 before the first.
    long FrameIndex() const { return shownFrame_; }
    // Its RGBA pixels, rows from the bottom up; empty before the first frame.
    std::span<const std::uint8_t> FramePixels() const { return pixels_; }
    const AudioClipPtr& SoundClip() const { return sound_; }

    // Made on first call, which needs the drawing context; it then follows every new frame. Null until prepared, and
    // for a clip that failed.
    std::shared_ptr<Texture> GetTexture();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fail(const char* why);
    void Present();
    void ShowFrameAt(double seconds);
    AudioSource* Output() const;
    void StartSound(double seconds);

    std::string clipName_;
    std::unique_ptr<TheoraStream> stream_;
    AudioClipPtr sound_;
    std::shared_ptr<Texture> texture_;
    std::vector<std::uint8_t> pixels_;
    PlaybackClock time_;
    int width_ = 0;
    int height_ = 0;
    long shownFrame_ = -1;
    bool prepared_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool textureStale_ = false;
};

}  // namespace dravelin
