#pragma once

#include <cstdint>
#include <vector>

namespace dravelin {

// The sky is drawn as a dome of view directions around the eye rather than over the whole screen: a software
// rasteriser that multisamples shades every pixel of a triangle, even those that fail the depth test, so the ground
// that covers the lower half of a view would otherwise pay for a sky nobody sees.
struct SkyDome {
    // Unit directions, three floats each.
    std::vector<float> directions;
    std::vector<std::uint16_t> indices;
};

// Below this height of a view direction the sky shows its plain ground colour, which the clear gives; the dome
// reaches a little lower.
inline constexpr float kSkyDomeLowestY = -0.125f;

SkyDome MakeSkyDome();

}  // namespace dravelin
