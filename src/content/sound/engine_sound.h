#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace dravelin {

// A car's engine is heard through a set of loops, each made at one speed of revolutions, either under load (throttle
// open, pulling) or off it (coasting). The car plays all of them at once, looping, and each frame sets each loop's
// pitch and volume from its revs and load through EngineLoopLevels: the loops nearest the revs are heard, pitched to
// them, and the load fades from the soft to the hard voice.
struct EngineLoop {
    std::string_view clip;  // Its name among the resources.
    float rpm;              // The revolutions a minute it was made at; played at pitch 1 it sounds those.
    bool underLoad;
};

inline constexpr std::array<EngineLoop, 8> kEngineLoops{{
    {"Engine Idle Off", 1200, false},
    {"Engine Idle On", 1200, true},
    {"Engine Low Off", 2400, false},
    {"Engine Low On", 2400, true},
    {"Engine Mid Off", 3840, false},
    {"Engine Mid On", 3840, true},
    {"Engine High Off", 6000, false},
    {"Engine High On", 6000, true},
}};

struct EngineLoopLevel {
    float pitch = 1;
    float volume = 0;  // 0..1, to be scaled by the car's own volume.
};

using EngineLoopLevels = std::array<EngineLoopLevel, kEngineLoops.size()>;

// One level for each of kEngineLoops, in that order. rpm: revolutions a minute; load: 0 coasting to 1 full throttle.
// The blend keeps the loudness steady across it; louder with revs and load.
EngineLoopLevels EngineLevels(float rpm, float load);

namespace synth {

inline constexpr double kEngineLoopSeconds = 1;

// A loop of an engine turning at that speed (a multiple of 120 rpm, so that its firings fill the loop evenly) under
// that load, 0..1.
std::vector<float> MakeEngineLoop(float rpm, float load, unsigned seed);

}  // namespace synth
}  // namespace dravelin
