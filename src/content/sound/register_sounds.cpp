#include "content/sound/register_sounds.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <exception>
#include <future>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "content/sound/effects.h"
#include "content/sound/engine_sound.h"
#include "content/sound/music.h"
#include "content/sound/sound_names.h"
#include "content/sound/synth.h"
#include "engine/scene/resources.h"

namespace dravelin {
namespace {

using synth::Track;

constexpr float kTrafficEngineRpm = 1800;
constexpr float kTrafficEngineLoad = 0.4f;

struct Effect {
    std::string_view name;
    std::vector<float> (*make)();
};

constexpr std::array<Effect, 17> kEffects{{
    {SoundNames::kButtonClick, synth::MakeButtonClick},
    {SoundNames::kLabelSlide, synth::MakeLabelSlide},
    {SoundNames::kCountingPoints, synth::MakeCountingPoints},
    {SoundNames::kPurchase, synth::MakePurchase},
    {SoundNames::kNearMiss, synth::MakeNearMiss},
    {SoundNames::kCrash, synth::MakeCrash},
    {SoundNames::kExplosion, synth::MakeExplosion},
    {SoundNames::kBombTimer, synth::MakeBombTick},
    {SoundNames::kCountdown, synth::MakeCountdown},
    {SoundNames::kCountdownBeep, synth::MakeCountdownBeep},
    {SoundNames::kCountdownGo, synth::MakeCountdownGo},
    {SoundNames::kWind, synth::MakeWind},
    {SoundNames::kTyreSkid, synth::MakeTyreSkid},
    {SoundNames::kNitrous, synth::MakeNitrous},
    {SoundNames::kHorn, synth::MakeHorn},
    {SoundNames::kSiren, synth::MakeSiren},
    {SoundNames::kTrafficEngine, [] { return synth::MakeEngineLoop(kTrafficEngineRpm, kTrafficEngineLoad, 97); }},
}};

struct Piece {
    std::string_view name;
    Track track;
};

constexpr std::array<Piece, 3> kMenuPieces{{
    {SoundNames::kMenuMusic[0], Track::Showroom},
    {SoundNames::kMenuMusic[1], Track::Dusk},
    {SoundNames::kMenuMusic[2], Track::Garage},
}};
constexpr std::array<Piece, 2> kRacePieces{{
    {SoundNames::kRaceMusic[0], Track::Highway},
    {SoundNames::kRaceMusic[1], Track::Overdrive},
}};

constexpr std::size_t kTracks = 5;

// The pieces, made a few at a time on threads of their own: each holds its whole loop in memory while it is made, so
// all at once would take several times what a few do. A scene that asks for one piece of a kind is likely to want the
// others (the menu picks one of its three, and its settings hold every piece), so they are all queued at once; the one
// asked for goes first. Made side by side, they are ready before the intro ends.
struct Renders {
    std::mutex mutex;
    std::deque<Piece> waiting;
    std::array<std::promise<AudioClipPtr>, kTracks> promises;
    std::array<std::shared_future<AudioClipPtr>, kTracks> clips;
    int working = 0;
    // Last, so that they are waited for before the rest is torn down.
    std::vector<std::future<void>> workers;
};

constexpr int kWorkers = 3;

Renders& TheRenders() {
    static Renders renders;
    return renders;
}

void RenderWaiting() {
    Renders& renders = TheRenders();
    for (;;) {
        std::unique_lock lock(renders.mutex);
        if (renders.waiting.empty()) {
            --renders.working;
            return;
        }
        const Piece piece = renders.waiting.front();
        renders.waiting.pop_front();
        std::promise<AudioClipPtr>& promise = renders.promises[static_cast<std::size_t>(piece.track)];
        lock.unlock();
        try {
            promise.set_value(synth::Stereo(std::string(piece.name), synth::MakeTrack(piece.track)));
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
    }
}

// Queues the pieces of that kind not yet begun, with `first` ahead of all unless `behind` the ones queued before,
// and gives its clip to come.
std::shared_future<AudioClipPtr> BeginRendering(std::span<const Piece> kind, Track first, bool behind = false) {
    Renders& renders = TheRenders();
    const std::lock_guard lock(renders.mutex);
    for (const Piece& piece : kind) {
        auto& clip = renders.clips[static_cast<std::size_t>(piece.track)];
        if (clip.valid()) continue;
        clip = renders.promises[static_cast<std::size_t>(piece.track)].get_future().share();
        renders.waiting.push_back(piece);
    }
    const auto queued = std::ranges::find(renders.waiting, first, &Piece::track);
    if (!behind && queued != renders.waiting.end()) std::rotate(renders.waiting.begin(), queued, queued + 1);
    std::erase_if(renders.workers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    while (renders.working < kWorkers && renders.working < static_cast<int>(renders.waiting.size())) {
        ++renders.working;
        renders.workers.push_back(std::async(std::launch::async, RenderWaiting));
    }
    return renders.clips[static_cast<std::size_t>(first)];
}

AudioClipPtr RenderedPiece(std::span<const Piece> kind, Track track) {
    return BeginRendering(kind, track).get();
}

void RegisterMusic(std::span<const Piece> kind) {
    for (const Piece& piece : kind) {
        Resources::Register<const AudioClip>(std::string(piece.name),
                                             [kind, track = piece.track] { return RenderedPiece(kind, track); });
    }
}

}  // namespace

void RegisterSounds() {
    for (const Effect& effect : kEffects) {
        Resources::Register<const AudioClip>(std::string(effect.name),
                                             [effect] { return synth::Mono(std::string(effect.name), effect.make()); });
    }
    for (std::size_t i = 0; i < kEngineLoops.size(); ++i) {
        const EngineLoop loop = kEngineLoops[i];
        Resources::Register<const AudioClip>(std::string(loop.clip), [loop, i] {
            return synth::Mono(std::string(loop.clip),
                               synth::MakeEngineLoop(loop.rpm, loop.underLoad ? 1.0f : 0.0f, static_cast<unsigned>(i)));
        });
    }
    RegisterMusic(kMenuPieces);
    RegisterMusic(kRacePieces);
}

void PrepareMusic() {
    BeginRendering(kMenuPieces, kMenuPieces.front().track);
    BeginRendering(kRacePieces, kRacePieces.front().track, true);
}

}  // namespace dravelin
