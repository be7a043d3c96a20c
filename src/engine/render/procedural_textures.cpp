/*
 * Computes two textures on the CPU, pixel by pixel: tiling cloud noise and a soft round dot. The
 * clouds are made in three steps: summing octaves of noise into floats, finding the range to
 * stretch them over, and packing the noise with a finer reading of itself into the colour
 * channels. Both are meant to be made once and kept, as the noise takes a full pass over the
 * picture for each step.
 */
#include "engine/render/procedural_textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"

namespace dravelin {
namespace {

constexpr int kCloudTexturePixels = 256;
constexpr int kSoftDotPixels = 64;

std::uint8_t ToByte(float value) {
    // Adding a half rounds to the nearest: 0.5 becomes 128. The clamp comes first, since a float
    // out of range has no defined conversion to a byte.
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

}  // namespace

std::shared_ptr<Texture> MakeCloudTexture() {
    // Value noise in five octaves that tiles, so the sky repeats without seams.
    constexpr int n = kCloudTexturePixels;
    // A fixed seed gives the same clouds on each run.
    Random random(0xC10D5);
    constexpr int kLattice = 64;
    std::vector<float> lattice(kLattice * kLattice);
    for (float& value : lattice) value = random.Value();
    std::vector<float> values(n * n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float sum = 0, weight = 0, amplitude = 1;
            for (int octave = 0; octave < 5; ++octave) {
                // Runs 4, 8, 16, 32, 64. The last equals kLattice, so a sixth octave would need a
                // larger lattice, or its lookups would run past the end.
                const int cells = 4 << octave;
                const float fx = static_cast<float>(x) / n * cells, fy = static_cast<float>(y) / n * cells;
                const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
                const float tx = SmoothStep(0, 1, fx - x0), ty = SmoothStep(0, 1, fy - y0);
                // Wrapping at the octave's cell count joins the right edge to the left and the
                // bottom to the top. Coarser octaves use only a corner of the lattice, still with
                // its full row length.
                const auto at = [&](int cx, int cy) { return lattice[(cy % cells) * kLattice + (cx % cells)]; };
                const float top = Lerp(at(x0, y0), at(x0 + 1, y0), tx);
                const float bottom = Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
                sum += Lerp(top, bottom, ty) * amplitude;
                weight += amplitude;
                amplitude *= 0.5f;
            }
            // Dividing by the summed amplitudes, 1.9375 for five octaves, keeps the result between
            // 0 and 1.
            values[y * n + x] = sum / weight;
        }
    }
    // Octaves average towards the middle. Stretched so that a share of the sky covered reads as the same share of
    // the values, a cover fraction means what it says.
    std::vector<float> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    // The range runs from the 5th to the 95th percentile, so a few extremes can't flatten the
    // contrast. The floor keeps a nearly constant noise from dividing by zero.
    const float lowest = sorted[sorted.size() / 20], span = std::max(sorted[sorted.size() * 19 / 20] - lowest, 1e-3f);
    // Green is the same noise at twice the scale, shifted, which shades the clouds: the sky reads both in one lookup.
    const auto sampled = [&](float x, float y) {
        // Brings any coordinate into the picture: 600 becomes 88 for 256 pixels.
        const float fx = x - std::floor(x / n) * n, fy = y - std::floor(y / n) * n;
        const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
        const int x1 = (x0 + 1) % n, y1 = (y0 + 1) % n;
        const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
        const float top = Lerp(values[y0 * n + x0], values[y0 * n + x1], tx);
        const float bottom = Lerp(values[y1 * n + x0], values[y1 * n + x1], tx);
        return Lerp(top, bottom, ty);
    };
    // Must be a whole number: crossing the picture once then crosses the noise exactly twice, and
    // the green channel tiles as well.
    constexpr float kDetailScale = 2;
    constexpr float kDetailShift = 0.31f * n;
    std::vector<std::uint8_t> pixels(n * n * 4);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float detail = sampled(kDetailScale * static_cast<float>(x) + 0.5f + kDetailShift,
                                         kDetailScale * static_cast<float>(y) + 0.5f + kDetailShift);
            std::uint8_t* p = &pixels[(y * n + x) * 4];
            // Values outside the percentiles fall below 0 or above 1 here, and ToByte clamps them.
            p[0] = ToByte((values[y * n + x] - lowest) / span);
            p[1] = ToByte((detail - lowest) / span);
            p[2] = 0;
            p[3] = 255;
        }
    }
    auto texture = Texture::FromPixels(n, n, pixels, Texture::Format::Rgba8, Texture::Filter::Mipmapped);
    texture->SetRepeat(true);
    texture->SetName("Clouds");
    return texture;
}

std::shared_ptr<Texture> MakeSoftDot() {
    constexpr int n = kSoftDotPixels;
    std::vector<std::uint8_t> pixels(n * n * 4);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Pixel centres mapped to -1 to 1, symmetric about the middle: the first of 64 lies at
            // about -0.984, the last at 0.984.
            const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1,
                        dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            // Reaches 0 at the inscribed circle and stays there in the corners, so the quad's
            // square outline doesn't show.
            const float fade = Clamp01(1 - std::sqrt(dx * dx + dy * dy));
            std::uint8_t* p = &pixels[(y * n + x) * 4];
            // White even where the alpha is 0, so that filtering brings no dark rim in.
            p[0] = p[1] = p[2] = 255;
            // The square softens the edge: halfway out, the alpha is a quarter, not a half.
            p[3] = ToByte(fade * fade);
        }
    }
    auto texture = Texture::FromPixels(n, n, pixels);
    texture->SetName("Soft Dot");
    return texture;
}

}  // namespace dravelin
