#include "engine/render/sky_dome.h"

#include <array>
#include <cmath>
#include <numbers>

namespace dravelin {
namespace {

constexpr int kSegments = 32;
// Heights of the rings' directions, from just under the zenith down to the lowest; closer together near the horizon,
// where the sky changes fastest, though the shading is per pixel and only the outline depends on them.
constexpr std::array<float, 7> kRingHeights{0.92f, 0.7f, 0.45f, 0.22f, 0.08f, 0.0f, kSkyDomeLowestY};

}  // namespace

SkyDome MakeSkyDome() {
    SkyDome dome;
    // The zenith, then each ring.
    dome.directions = {0, 1, 0};
    for (const float y : kRingHeights) {
        const float across = std::sqrt(1 - y * y);
        for (int i = 0; i < kSegments; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
            dome.directions.insert(dome.directions.end(), {across * std::cos(angle), y, across * std::sin(angle)});
        }
    }
    const auto at = [](int ring, int i) { return static_cast<std::uint16_t>(1 + ring * kSegments + i % kSegments); };
    for (int i = 0; i < kSegments; ++i) dome.indices.insert(dome.indices.end(), {0, at(0, i + 1), at(0, i)});
    for (int ring = 0; ring + 1 < static_cast<int>(kRingHeights.size()); ++ring) {
        for (int i = 0; i < kSegments; ++i) {
            dome.indices.insert(dome.indices.end(), {at(ring, i), at(ring, i + 1), at(ring + 1, i + 1), at(ring, i),
                                                     at(ring + 1, i + 1), at(ring + 1, i)});
        }
    }
    return dome;
}

}  // namespace dravelin
