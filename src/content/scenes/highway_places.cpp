/*
 * Holds the constant table from which one race scene per highway is registered. A field left out
 * of an entry keeps its default from HighwayPlace, so the sunny highway has sun shadows, a dry
 * road, unlit lamps and no weather template. Entries name their fields in the order in which the
 * struct declares them, which the language requires.
 */
#include "content/scenes/highway_places.h"

namespace dravelin::scenes {

namespace {

using DayOrNight = ZD_GamePlayHandler::DayOrNight;

// The count must match the entries, here and in the header. A spare element would compile, but
// with an empty scene name and build index 0, which belongs to the intro. Indices 0 and 1 are
// taken by the front scenes, so highways start at 2.
constexpr std::array<HighwayPlace, 3> kPlaces{{
    {.scene = "HighwaySunny",
     .buildIndex = 2,
     .dayOrNight = DayOrNight::Day,
     .skyZenith = Color::Hex(0x2F5FB8),
     .skyHorizon = Color::Hex(0xC3D4E6),
     .skyGround = Color::Hex(0x5A5E63),
     .cloudCover = 0.3f,
     .ambientSky = Color::Hex(0x8FA4C4),
     .ambientGround = Color::Hex(0x4A4237),
     .ambientIntensity = 1,
     .hazeColor = Color::Hex(0xC3D4E6),
     .hazeStart = 60,
     .hazeEnd = 600,
     .exposure = 1,
     .sunAngles = {38, -35, 0},
     .sunColor = Color::Hex(0xFFF1DC),
     .sunIntensity = 1.15f,
     .roadTemplate = "HighwaySunny Road"},
    {.scene = "HighwayNight",
     .buildIndex = 3,
     .dayOrNight = DayOrNight::Night,
     .skyZenith = Color::Hex(0x03050C),
     .skyHorizon = Color::Hex(0x1B2338),
     .skyGround = Color::Hex(0x07080B),
     .cloudCover = 0.05f,
     .ambientSky = Color::Hex(0x2C3A5A),
     .ambientGround = Color::Hex(0x121316),
     .ambientIntensity = 0.45f,
     .hazeColor = Color::Hex(0x121A2C),
     .hazeStart = 40,
     .hazeEnd = 600,
     .exposure = 1.25f,
     .sunAngles = {30, 150, 0},
     .sunColor = Color::Hex(0x9DB4FF),
     .sunIntensity = 0.18f,
     .sunShadows = false,
     .lampsLit = true,
     .roadTemplate = "HighwayNight Road"},
    {.scene = "HighwayRainy",
     .buildIndex = 4,
     .dayOrNight = DayOrNight::Day,
     .skyZenith = Color::Hex(0x525B67),
     .skyHorizon = Color::Hex(0x8E969F),
     .skyGround = Color::Hex(0x3B3F44),
     .cloudCover = 1,
     .ambientSky = Color::Hex(0x7C8796),
     .ambientGround = Color::Hex(0x3A3D40),
     .ambientIntensity = 0.9f,
     .hazeColor = Color::Hex(0x858D96),
     .hazeStart = 25,
     .hazeEnd = 420,
     .exposure = 1,
     .sunAngles = {55, -20, 0},
     .sunColor = Color::Hex(0xC9D2DC),
     .sunIntensity = 0.35f,
     .sunShadows = false,
     .wetRoad = true,
     .roadTemplate = "HighwayRainy Road",
     .weatherTemplate = "Rain"},
}};

}  // namespace

// The reference and its elements stay valid for the whole run; the race scene builders rely on
// this.
const std::array<HighwayPlace, 3>& HighwayPlaces() {
    return kPlaces;
}

}  // namespace dravelin::scenes
