/*
 * Paints small road views pixel by pixel in memory and turns each into a texture.
 * PlacePictures::Of chooses a Look for the place and paints one Canvas from back to front: sky and
 * ground, sun or moon, skyline, road, then rain. Each step covers or tints what lies beneath, so
 * their order matters. The random numbers are seeded from the place, so a picture painted again
 * comes out the same. Finished textures are remembered only weakly: they are shared while somebody
 * holds them and painted anew after that.
 */
#include "content/screens/showroom/place_pictures.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"

namespace dravelin::screens {
namespace {

constexpr int kW = PlacePictures::kWidth;
constexpr int kH = PlacePictures::kHeight;
constexpr float kHorizon = 0.58f;        // Share of the height, from the bottom, where the road ends.
constexpr float kRoadHalfWidth = 0.62f;  // At the bottom edge, in shares of the width.
constexpr int kLanes = 4;
constexpr std::uint32_t kPaintingSeed = 7;

// LookOf fills this by position, six colours and then the four flags, so reordering or inserting
// members changes what its lists mean.
struct Look {
    Color skyTop, skyLow, ground, road, marking, far;
    bool sun = false, moon = false, towers = false, rain = false;
};

Look LookOf(RacePlace place) {
    switch (place) {
        case RacePlace::Night:
            return {Color::Hex(0x05070F),
                    Color::Hex(0x1A2240),
                    Color::Hex(0x0D1018),
                    Color::Hex(0x22252C),
                    Color::Hex(0xE8D9A8),
                    Color::Hex(0x0A0D16),
                    false,
                    true,
                    true,
                    false};
        case RacePlace::Rainy:
            return {Color::Hex(0x4A525C),
                    Color::Hex(0x8A939C),
                    Color::Hex(0x3F5A3C),
                    Color::Hex(0x3A3E44),
                    Color::Hex(0xC9CDD2),
                    Color::Hex(0x5D6A66),
                    false,
                    false,
                    false,
                    true};
        case RacePlace::Sunny:
        default:
            return {Color::Hex(0x3F7FD8),
                    Color::Hex(0xBFD9F2),
                    Color::Hex(0x5E9E44),
                    Color::Hex(0x4A4E55),
                    Color::Hex(0xF2F2F2),
                    Color::Hex(0x6F9A7A),
                    true,
                    false,
                    false,
                    false};
    }
}

// Holds four bytes a pixel, bottom row first. Painters write through Set, which drops whatever
// falls outside, so they may run past the edges.
class Canvas {
public:
    Canvas() : pixels_(static_cast<size_t>(kW * kH * 4)) {}

    // x to the right, y up from the bottom, both in pixels.
    void Set(int x, int y, Color c, float cover = 1) {
        if (x < 0 || y < 0 || x >= kW || y >= kH) return;
        const size_t at = static_cast<size_t>((y * kW + x) * 4);
        const float channels[3] = {c.r, c.g, c.b};
        for (size_t i = 0; i < 3; ++i) {
            const float old = pixels_[at + i] / 255.0f;
            // Blends by cover times alpha: white at 0.35 over black gives 89.25, stored as 89.
            // Rounding, not truncating, brings a channel with zero cover back to the byte it had.
            pixels_[at + i] = static_cast<std::uint8_t>(std::lround(Lerp(old, channels[i], cover * c.a) * 255));
        }
        // The alpha of the colour only weighs the blend; the painted pixel itself is opaque.
        pixels_[at + 3] = 255;
    }

    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

private:
    std::vector<std::uint8_t> pixels_;
};

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), 1};
}

void PaintSkyAndGround(Canvas& canvas, const Look& look) {
    // 180 * 0.58 is cut to 104, so rows 0 to 103 are ground and rows 104 to 179 are sky.
    const int horizon = static_cast<int>(kH * kHorizon);
    for (int y = 0; y < kH; ++y) {
        const Color row = y >= horizon ? Mix(look.skyLow, look.skyTop, static_cast<float>(y - horizon) / (kH - horizon))
                                       : look.ground;
        for (int x = 0; x < kW; ++x) canvas.Set(x, y, row);
    }
}

void PaintDisc(Canvas& canvas, float cx, float cy, float radius, Color c) {
    for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y)
        for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // Softens the rim by the distance from the pixel's centre: for a radius of 11, cover
            // is 1 at 10.5, a half at 11 and 0 at 11.5. The loops reach a pixel further out to
            // include that rim.
            canvas.Set(x, y, c, Clamp01(radius - d + 0.5f));
        }
}

// Hills or towers along the horizon, lit windows on the towers at night.
void PaintSkyline(Canvas& canvas, const Look& look, Random& random) {
    const int horizon = static_cast<int>(kH * kHorizon);
    if (!look.towers) {
        for (int x = 0; x < kW; ++x) {
            // The two waves keep the height between -3 and 23 pixels; where it falls below 1 the
            // loop paints nothing.
            const float hill = 10 + 8 * std::sin(x * 0.021f + 1) + 5 * std::sin(x * 0.057f);
            for (int y = horizon; y < horizon + static_cast<int>(hill); ++y) canvas.Set(x, y, look.far);
        }
        return;
    }
    // The step is taken at the end of the body, by the tower's own width and a small gap. The last
    // tower may run past the right edge, where Set clips it.
    for (int x = 0; x < kW;) {
        const int width = random.Range(14, 30);
        const int height = random.Range(20, 62);
        const Color wall = Mix(look.far, Color::Hex(0x1B2030), random.Range(0.0f, 0.6f));
        for (int i = x; i < x + width; ++i)
            for (int y = horizon; y < horizon + height; ++y) {
                // Window pixels are columns 2 and 3 of every five and rows 3 to 5 of every six,
                // clear of the tower's sides. The random draw comes last and is made for each such
                // pixel, not for each window, so reordering these conditions would change the
                // whole picture after it.
                const bool window = (i - x) % 5 >= 2 && (i - x) % 5 <= 3 && (y - horizon) % 6 >= 3 && (i - x) > 1 &&
                                    (i - x) < width - 2 && random.Range(0.0f, 1.0f) < 0.35f;
                canvas.Set(i, y, window ? Color::Hex(0xFFD98A) : wall);
            }
        x += width + random.Range(0, 4);
    }
}

// The road from the bottom edge to the horizon, with rails, lane lines and a car ahead.
void PaintRoad(Canvas& canvas, const Look& look) {
    const int horizon = static_cast<int>(kH * kHorizon);
    const float middle = kW / 2.0f;
    for (int y = 0; y < horizon; ++y) {
        const float depth = 1 - static_cast<float>(y) / horizon;  // 1 at the bottom, 0 at the horizon.
        // At the bottom this is 0.62 * 320 = 198 pixels against 160 to the frame's edge, so the
        // nearest stretch of road is wider than the picture.
        const float half = kRoadHalfWidth * kW * depth;
        for (int x = 0; x < kW; ++x) {
            const float across = (x + 0.5f - middle) / std::max(half, 0.5f);  // -1..1 on the road.
            if (std::abs(across) > 1.08f) continue;
            if (std::abs(across) > 1) {
                canvas.Set(x, y, Color::Hex(0xA8ADB4));  // The rails.
                continue;
            }
            canvas.Set(x, y, look.road);
            // Maps -1..1 across the road to 0..4, so that whole numbers are the lane lines, with 0
            // and 4 the road's edges. The distance to the nearest line is then turned back into
            // pixels: with a half-width of 100, 0.2 of a lane is 10 pixels.
            const float lane = (across + 1) / 2 * kLanes;
            const float fromLine = std::abs(lane - std::round(lane)) * half * 2 / kLanes;
            const bool edge = std::round(lane) == 0 || std::round(lane) == kLanes;
            // Dashes shrink with the distance, as a perspective view would have them.
            const bool dash = std::fmod(std::log(std::max(depth, 0.01f)) * 9 + 40, 2) < 1;
            // Lines thin with distance but keep a least half-width of 0.6 pixels, so that they
            // don't vanish near the horizon.
            if (fromLine < std::max(0.6f, 2.2f * depth) && (edge || dash)) canvas.Set(x, y, look.marking, 0.9f);
        }
    }
    // A car ahead in the right-hand lane: its body and tail lamps.
    const float depth = 0.55f;
    const int y0 = static_cast<int>((1 - depth) * horizon);
    const float half = kRoadHalfWidth * kW * depth;
    // A quarter of the half-width is the centre of the first lane right of the middle. The numbers
    // come to row 46, centre 187 and a body 35 pixels wide and 17 high.
    const int cx = static_cast<int>(middle + half * 0.25f);
    const int carHalf = static_cast<int>(half * 0.16f);
    for (int y = y0; y < y0 + carHalf; ++y)
        for (int x = cx - carHalf; x <= cx + carHalf; ++x) canvas.Set(x, y, Color::Hex(0x2B3140));
    for (int side : {-1, 1})
        PaintDisc(canvas, static_cast<float>(cx + side * (carHalf - 3)), static_cast<float>(y0 + carHalf / 2), 2.2f,
                  Color::Hex(0xFF3020));
}

void PaintRain(Canvas& canvas, Random& random) {
    for (int drop = 0; drop < 260; ++drop) {
        const int x = random.Range(0, kW);
        const int y = random.Range(0, kH);
        // Each streak falls seven pixels and drifts two to the right, faint enough for the scene
        // to show through.
        for (int i = 0; i < 7; ++i) canvas.Set(x + i / 3, y - i, Color::Hex(0xE6ECF2), 0.35f);
    }
}

}  // namespace

std::shared_ptr<Texture> PlacePictures::Of(RacePlace place) {
    static std::array<std::weak_ptr<Texture>, 3> painted;
    // The place is the index, so the array needs a slot for each RacePlace; at() throws for a
    // value beyond them.
    std::weak_ptr<Texture>& slot = painted.at(static_cast<size_t>(place));
    if (std::shared_ptr<Texture> kept = slot.lock()) return kept;

    const Look look = LookOf(place);
    Random random(kPaintingSeed + static_cast<std::uint32_t>(place));
    Canvas canvas;
    PaintSkyAndGround(canvas, look);
    if (look.sun) PaintDisc(canvas, kW * 0.78f, kH * 0.86f, 11, Color::Hex(0xFFF6D0));
    if (look.moon) PaintDisc(canvas, kW * 0.2f, kH * 0.85f, 8, Color::Hex(0xE8ECF5));
    PaintSkyline(canvas, look, random);
    PaintRoad(canvas, look);
    if (look.rain) PaintRain(canvas, random);
    std::shared_ptr<Texture> texture = Texture::FromPixels(kW, kH, canvas.Pixels());
    slot = texture;
    return texture;
}

}  // namespace dravelin::screens
