/*
 * Keeps a clip's picture and sound in step with a clock. Prepare reads the file into a picture
 * stream and a sound clip, and Play starts the clock and the sound. While the component is
 * enabled, Present turns the clock's time into a frame, has it decoded into `pixels_`, and handles
 * the end of the clip. The pixels go to a texture only once GetTexture has been called, so
 * playback itself needs no drawing context.
 */
#include "engine/video/video_player.h"

#include <cmath>

#include "engine/audio/vorbis_decoder.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/video/theora_stream.h"

namespace dravelin {

// Defined here because the header only declares TheoraStream, and its unique_ptr needs the full
// type to delete it.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

// Clearing `prepared_` makes the next Play read the new file. A texture handed out before gets no
// more frames; GetTexture makes a new one.
void VideoPlayer::SetClip(std::string name) {
    Stop();
    clipName_ = std::move(name);
    stream_.reset();
    sound_.reset();
    texture_.reset();
    pixels_.clear();
    width_ = height_ = 0;
    shownFrame_ = -1;
    prepared_ = false;
}

// Prepared with no stream is the state that HasFailed reports and that Play answers with Finished
// at once.
void VideoPlayer::Fail(const char* why) {
    Log::Warning("The video \"{}\" {}; it counts as played", clipName_, why);
    prepared_ = true;
    Prepared.Raise();
}

void VideoPlayer::Prepare() {
    if (prepared_) return;
    const std::string path = clipName_.find('/') == std::string::npos ? AssetPath(clipName_) : clipName_;
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) return Fail("cannot be read");
    VorbisDecoder sound;
    stream_ = TheoraStream::Read(*bytes, sound);
    if (!stream_) return Fail("holds no picture that can be decoded");
    width_ = stream_->Width();
    height_ = stream_->Height();
    const int channels = sound.Channels();
    // Sound that is missing or has more than two channels is left out, and the picture plays
    // silently.
    if (sound.HasHeaders() && !sound.Samples().empty() && (channels == 1 || channels == 2)) {
        sound_ = AudioClip::FromSamples(clipName_, std::move(sound.Samples()), channels, sound.SampleRate());
    }
    prepared_ = true;
    Prepared.Raise();
}

void VideoPlayer::Play() {
    if (!prepared_) Prepare();
    if (!stream_) {
        Finished.Raise();
        return;
    }
    // `playing_` stays true during a pause, so this test must come before the one below, which
    // would return without resuming.
    if (paused_) {
        paused_ = false;
        time_.SetRunning(true);
        if (AudioSource* output = Output()) output->UnPause();
        return;
    }
    if (playing_) return;
    playing_ = true;
    time_.SetRealTime(timeSource == TimeSource::RealTime);
    time_.Set(0);
    time_.SetRunning(true);
    StartSound(0);
    ShowFrameAt(0);
}

void VideoPlayer::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    time_.SetRunning(false);
    if (AudioSource* output = Output()) output->Pause();
}

void VideoPlayer::Stop() {
    // The source is left alone unless this video is playing, since it may be in other use.
    if (AudioSource* output = playing_ ? Output() : nullptr) output->Stop();
    playing_ = false;
    paused_ = false;
    time_.SetRunning(false);
    time_.Set(0);
}

bool VideoPlayer::IsPlaying() const {
    return playing_ && !paused_ && (loop || time_.Seconds() < LengthSeconds());
}

double VideoPlayer::TimeSeconds() const {
    return playing_ ? std::min(time_.Seconds(), LengthSeconds()) : 0;
}

double VideoPlayer::LengthSeconds() const {
    if (!stream_ || stream_->FramesPerSecond() <= 0) return 0;
    // 300 frames at 25 per second last 12 seconds.
    return static_cast<double>(stream_->FrameCount()) / stream_->FramesPerSecond();
}

std::shared_ptr<Texture> VideoPlayer::GetTexture() {
    if (!stream_) return nullptr;
    if (!texture_) {
        texture_ = Texture::Empty(width_, height_);
        // Pixels decoded before the texture existed count as stale, so the first call uploads
        // them.
        textureStale_ = !pixels_.empty();
    }
    if (textureStale_) {
        texture_->UpdatePixels(0, 0, width_, height_, pixels_);
        textureStale_ = false;
    }
    return texture_;
}

void VideoPlayer::OnEnable() {
    FrameLoop::At(Phase::Present).Subscribe(this, [this] { Present(); });
    if (playOnEnable) Play();
}

void VideoPlayer::OnDisable() {
    FrameLoop::At(Phase::Present).Unsubscribe(this);
    Stop();
}

AudioSource* VideoPlayer::Output() const {
    if (audioOutput) return audioOutput;
    return Object().Get<AudioSource>();
}

void VideoPlayer::StartSound(double seconds) {
    AudioSource* output = Output();
    if (!output || !sound_) return;
    output->ignoreListenerPause = timeSource == TimeSource::RealTime;
    // The sound never loops by itself: Present starts it again with the picture on each round, so
    // the two stay together.
    output->loop = false;
    output->SetClip(sound_);
    output->Play();
    output->SetTimeSeconds(static_cast<float>(seconds));
}

void VideoPlayer::ShowFrameAt(double seconds) {
    const long frame = static_cast<long>(std::floor(seconds * stream_->FramesPerSecond()));
    const long last = stream_->FrameCount() - 1;
    // Time 0.5 at 25 frames per second is frame 12. The full length of a 300-frame clip gives 300,
    // which is held to the last frame, 299.
    const long wanted = std::clamp(frame, 0L, last);
    if (wanted == shownFrame_ && !pixels_.empty()) return;
    stream_->DecodeTo(wanted, pixels_);
    shownFrame_ = wanted;
    textureStale_ = true;
    if (texture_) GetTexture();
}

void VideoPlayer::Present() {
    if (!playing_ || paused_ || !stream_) return;
    const double length = LengthSeconds();
    double seconds = time_.Seconds();
    if (seconds >= length) {
        if (!loop) {
            // A long step may have jumped over the last frame, so it is shown before the end is
            // announced.
            ShowFrameAt(length);
            // Cleared before Finished is raised, so that a handler can call Play to start again.
            playing_ = false;
            time_.SetRunning(false);
            Finished.Raise();
            return;
        }
        // Keeps the overshoot: 12.04 seconds into a 12-second clip goes on at 0.04.
        seconds = length > 0 ? std::fmod(seconds, length) : 0;
        time_.Set(seconds);
        StartSound(seconds);
        Finished.Raise();
    }
    ShowFrameAt(seconds);
}

}  // namespace dravelin
