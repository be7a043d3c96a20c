#pragma once

#include "engine/core/color.h"

namespace dravelin {

// What reflections show: the sky outside, or a dark studio with strip lights overhead.
enum class Reflections { Sky, Studio };

// The scene's light and air, as a scene's recipe sets them. Colours as they look on screen.
struct RenderSettings {
    static inline Color skyZenith = Color::Hex(0x2F5FB8);
    static inline Color skyHorizon = Color::Hex(0xB9CCE0);
    static inline Color skyGround = Color::Hex(0x5A5E63);
    // Clouds across the sky, 0 none to 1 overcast.
    static inline float cloudCover = 0.3f;

    static inline Color ambientSky = Color::Hex(0x8FA4C4);
    static inline Color ambientGround = Color::Hex(0x4A4237);
    static inline float ambientIntensity = 1;

    // Haze from fogStart to fogEnd, in metres; each camera's haze is complete at its far clip at the latest.
    static inline bool fog = true;
    static inline Color fogColor = Color::Hex(0xB9CCE0);
    static inline float fogStart = 60;
    static inline float fogEnd = 900;

    static inline Reflections reflections = Reflections::Sky;
    // Brightness of the whole lit picture before it is fitted to the screen.
    static inline float exposure = 1;
};

}  // namespace dravelin
