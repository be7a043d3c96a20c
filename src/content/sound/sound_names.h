#pragma once

#include <array>
#include <string_view>

// The names under which the game's sounds are offered as `Resources::Load<const AudioClip>(name)`. A sound object
// made for a clip is named like it. The engine's loops are listed with their revs in engine_sound.h.
namespace dravelin::SoundNames {

// Menus and panels.
inline constexpr std::string_view kButtonClick = "Button Click";
inline constexpr std::string_view kLabelSlide = "Label Slide";
inline constexpr std::string_view kCountingPoints = "Counting Points";  // A loop.
inline constexpr std::string_view kPurchase = "Purchase";

// The race.
inline constexpr std::string_view kNearMiss = "Near Miss";
inline constexpr std::string_view kCrash = "Crash";
inline constexpr std::string_view kExplosion = "Explosion";
inline constexpr std::string_view kBombTimer = "Bomb Timer";
// Beeps at 1, 2 and 3 s and the go at 4 s: played as the countdown starts, the go lands as the race does.
inline constexpr std::string_view kCountdown = "Countdown";
inline constexpr std::string_view kCountdownBeep = "Countdown Beep";
inline constexpr std::string_view kCountdownGo = "Countdown Go";

// Loops of a car, besides its engine: wind and tyres to be raised with speed and sliding, nitrous while it burns.
inline constexpr std::string_view kWind = "Wind";
inline constexpr std::string_view kTyreSkid = "Tyre Skid";
inline constexpr std::string_view kNitrous = "Nitrous";
inline constexpr std::string_view kHorn = "Horn";
inline constexpr std::string_view kSiren = "Siren";
// A traffic car's engine, made to be played at pitch 1.5.
inline constexpr std::string_view kTrafficEngine = "Traffic Engine";

// Music: one piece at a time, each a loop.
inline constexpr std::array<std::string_view, 3> kMenuMusic{"Showroom Theme", "Dusk Theme", "Garage Theme"};
inline constexpr std::array<std::string_view, 2> kRaceMusic{"Highway Run", "Overdrive Run"};

}  // namespace dravelin::SoundNames
