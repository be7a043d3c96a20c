#include "content/sound/register_sounds.h"

#include <future>
#include <span>
#include <string>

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

// The pieces being rendered, by track. A scene that asks for one piece of a kind is likely to want the others (the
// menu picks one of its three), so they are all begun at once, each on a thread of its own.
std::array<std::shared_future<AudioClipPtr>, 5>& Renders() {
    static std::array<std::shared_future<AudioClipPtr>, 5> renders;
    return renders;
}

void BeginRendering(std::span<const Piece> kind) {
    auto& renders = Renders();
    for (const Piece& piece : kind) {
        auto& render = renders[static_cast<std::size_t>(piece.track)];
        if (render.valid()) continue;
        render = std::async(std::launch::async, [piece] {
                     return synth::Stereo(std::string(piece.name), synth::MakeTrack(piece.track));
                 }).share();
    }
}

AudioClipPtr RenderedPiece(std::span<const Piece> kind, Track track) {
    BeginRendering(kind);
    return Renders()[static_cast<std::size_t>(track)].get();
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
    BeginRendering(kMenuPieces);
    BeginRendering(kRacePieces);
}

}  // namespace dravelin
