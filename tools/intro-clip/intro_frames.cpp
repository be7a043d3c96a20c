/*
 * Computes the intro's pictures from the time alone. The constructor does the slow work once: it
 * turns the two words into coverage masks and paints the background. At then builds each pixel in
 * layers, from the background through streak, bar, letters and subtitle to the reflection, and
 * applies the fade last. At only reads the members, so frames can be drawn in any order and on
 * several threads at once.
 */
#include "intro_frames.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace dravelin::intro {
namespace {

using Rgb = IntroFrames::Rgb;

// Channels run from 0 to 1. Added light may pass 1 while a pixel is being built; Byte clamps it at
// the end.
constexpr Rgb kBackground{0.043f, 0.047f, 0.059f};  // The studio's dark.
constexpr Rgb kCentre{0.086f, 0.102f, 0.133f};
constexpr Rgb kAccent{0.949f, 0.435f, 0.0f};
constexpr Rgb kText{0.957f, 0.965f, 0.973f};
constexpr Rgb kMuted{0.604f, 0.643f, 0.698f};

constexpr int kTitlePixels = 200;
constexpr int kSubtitlePixels = 44;
constexpr float kTitleCentreY = 0.46f;  // Share of the height, from the top.
constexpr float kFloorY = 0.66f;        // Where the glossy floor begins.
constexpr float kGlowRows = 48;         // Beyond this the streak's glow is too faint to see.

// Seconds on the timeline.
constexpr double kFadeInEnd = 0.2;
// The bar starts while the streak is still moving, and the glint while the bar is still growing,
// so the steps overlap.
constexpr double kStreakStart = 0.1, kStreakEnd = 0.8;
constexpr double kBarStart = 0.75, kBarEnd = 1.05;
constexpr double kGlintStart = 1.0, kGlintEnd = 1.45;
constexpr double kFadeOutStart = 1.65;

float Clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}

// Eases in and out: 0.25 gives 0.156, 0.5 stays 0.5. The clamp comes first because the cubic turns
// back outside 0..1.
float Smooth(float x) {
    x = Clamp01(x);
    return x * x * (3 - 2 * x);
}

float Share(double t, double from, double to) {
    return Clamp01(static_cast<float>((t - from) / (to - from)));
}

Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Add(Rgb a, Rgb b, float amount) {
    return {a.r + b.r * amount, a.g + b.g * amount, a.b + b.b * amount};
}

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255));
}

}  // namespace

// Works in two passes over the text: the first adds up the advances to size the mask, the second
// renders the letters into it. Both skip a character that fails to load and add the same tracking,
// so the pen stays in step with the measured width.
IntroFrames::Glyphs IntroFrames::Rasterise(const std::string& fontPath, const std::string& text, int pixelHeight) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    if (FT_New_Face(library, fontPath.c_str(), 0, &face) != 0) {
        // The handles are plain C pointers, so the library has to be released by hand before the
        // throw.
        FT_Done_FreeType(library);
        throw std::runtime_error("cannot read the font " + fontPath);
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelHeight));
    // FreeType gives these metrics in 64ths of a pixel, hence the shift by 6. The descender is
    // negative below the baseline and is negated to make a height.
    const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    const int descent = static_cast<int>(-face->size->metrics.descender >> 6);
    // Letters are spaced a little wider than the font's own, as titles are.
    const int tracking = pixelHeight / 20;

    int width = 0;
    for (const char c : text) {
        if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_DEFAULT) == 0) {
            width += static_cast<int>(face->glyph->advance.x >> 6) + tracking;
        }
    }
    Glyphs glyphs;
    glyphs.width = width + pixelHeight / 4;  // Room for the slant of the last letter.
    glyphs.height = ascent + descent;
    glyphs.coverage.assign(static_cast<std::size_t>(glyphs.width) * glyphs.height, 0);

    int penX = 0;
    for (const char c : text) {
        if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const int x = penX + slot->bitmap_left + static_cast<int>(column);
                // The baseline lies ascent rows down, and bitmap_top counts up from it: with an
                // ascent of 180 and a bitmap_top of 140, the letter's first row lands on row 40.
                const int y = ascent - slot->bitmap_top + static_cast<int>(row);
                // Parts of a letter that reach outside the mask are cut off instead of being
                // written past its bounds.
                if (x < 0 || y < 0 || x >= glyphs.width || y >= glyphs.height) continue;
                float& cell = glyphs.coverage[static_cast<std::size_t>(y) * glyphs.width + x];
                // Where neighbouring letters overlap, the stronger coverage wins; a sum could pass
                // 1. Rows are stepped by pitch because it may be wider than the bitmap.
                cell = std::max(cell, bitmap.buffer[row * bitmap.pitch + column] / 255.0f);
            }
        }
        penX += static_cast<int>(slot->advance.x >> 6) + tracking;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return glyphs;
}

IntroFrames::IntroFrames(const std::string& fontPath)
    : title_(Rasterise(fontPath, "DRAVELIN", kTitlePixels)), subtitle_(Rasterise(fontPath, "TAVRIN", kSubtitlePixels)) {
    // A soft light in the middle of the dark.
    background_.resize(static_cast<std::size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float u = static_cast<float>(x) / kWidth, v = static_cast<float>(y) / kHeight;
            // The factors set how fast the light falls off. At the left edge, level with the
            // title, the distance is 0.5 * 1.6 = 0.8, so the colour is 80% of the way to
            // kBackground.
            const float du = (u - 0.5f) * 1.6f, dv = (v - kTitleCentreY) * 1.9f;
            background_[static_cast<std::size_t>(y) * kWidth + x] =
                Mix(kCentre, kBackground, Clamp01(std::sqrt(du * du + dv * dv)));
        }
    }
}

// Any time is accepted: the shares are clamped, and the fade makes the picture black at or before
// 0 and from kLengthSeconds on.
std::vector<std::uint8_t> IntroFrames::At(double t) const {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4);

    // Runs from -0.15 to 1.15, so the head starts and ends outside the picture. At 0.45 seconds it
    // is at 0.5, the middle.
    const float streakX = -0.15f + 1.3f * Smooth(Share(t, kStreakStart, kStreakEnd));  // Share of the width.
    const float streakFade = 1 - Share(t, kStreakEnd, kStreakEnd + 0.5);
    // Before the start streakFade is already 1, so the streak must be switched off here.
    const float streakOn = t >= kStreakStart ? streakFade : 0;
    const float bar = Smooth(Share(t, kBarStart, kBarEnd));
    const float glint = static_cast<float>(Share(t, kGlintStart, kGlintEnd));
    const bool glinting = t > kGlintStart && t < kGlintEnd;
    const float fade = Smooth(Share(t, 0, kFadeInEnd)) * (1 - Smooth(Share(t, kFadeOutStart, kLengthSeconds)));

    const int titleLeft = (kWidth - title_.width) / 2;
    const int titleTop = static_cast<int>(kHeight * kTitleCentreY) - title_.height / 2;
    const int subtitleLeft = (kWidth - subtitle_.width) / 2;
    const int subtitleTop = titleTop - subtitle_.height - 6;
    const int floorRow = static_cast<int>(kHeight * kFloorY);
    const float streakRow = static_cast<float>(titleTop + title_.height) + 18;  // The line the name stands on.
    // Fully grown, the bar spans 80% of the title mask's width.
    const float barHalf = 0.5f * static_cast<float>(title_.width) * 0.8f * bar;

    // Looks up the title at a picture position, for both the letters and their reflection. Outside
    // the mask both results are 0. A pixel 45 columns behind the head is half revealed, one 90
    // behind fully. The head comes to rest at column 1472, more than 90 past the right edge, so
    // the whole name stays shown.
    auto titleAt = [&](int x, int y, float& cover, float& reveal) {
        cover = 0;
        reveal = 0;
        const int gx = x - titleLeft, gy = y - titleTop;
        if (gx < 0 || gy < 0 || gx >= title_.width || gy >= title_.height) return;
        cover = title_.coverage[static_cast<std::size_t>(gy) * title_.width + gx];
        // The name shows where the streak has passed, with a soft edge.
        reveal = Clamp01((streakX * kWidth - static_cast<float>(x)) / 90.0f);
    };

    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Rgb colour = background_[static_cast<std::size_t>(y) * kWidth + x];

            // The streak: a hot head on a line that cools behind it, with a glow above and below.
            const float dy = static_cast<float>(y) - streakRow;
            // Skipping distant rows saves the exponentials. At 48 rows the wider glow is down to
            // 0.35 * exp(-14.4), far below one step of a byte, so no edge shows.
            if (streakOn > 0 && std::abs(dy) < kGlowRows) {
                const float behind = streakX * kWidth - static_cast<float>(x);
                // The line exists only to the left of the head; ahead of it there is just the
                // head's own glow, which is added on both sides.
                if (behind > 0) {
                    const float tail = std::exp(-behind / 520.0f);
                    const float line = std::exp(-dy * dy / 3.0f) + 0.35f * std::exp(-dy * dy / 160.0f);
                    colour = Add(colour, kAccent, line * tail * streakOn * 1.4f);
                }
                const float headD2 = behind * behind / 900.0f + dy * dy / 30.0f;
                colour = Add(colour, {1, 0.85f, 0.6f}, std::exp(-headD2) * streakOn * 1.5f);
            }

            // The accent bar under the name, growing from the middle.
            if (bar > 0 && std::abs(static_cast<float>(y) - streakRow) < 3 &&
                std::abs(static_cast<float>(x) - kWidth / 2.0f) < barHalf) {
                // Mixed, not added, so the bar keeps its colour over what is left of the streak.
                // The test above lets through five rows, two on either side of streakRow.
                colour = Mix(colour, kAccent, 0.95f);
            }

            float cover = 0, reveal = 0;
            titleAt(x, y, cover, reveal);
            if (cover > 0 && reveal > 0) {
                Rgb letter = kText;
                if (glinting) {
                    // A band of light slanted like the letters runs over them.
                    const float band = (static_cast<float>(x - titleLeft) + 0.35f * static_cast<float>(y - titleTop)) /
                                       static_cast<float>(title_.width + title_.height);
                    // The band's centre travels from -0.2 to 1.2, while letters lie within 0 to 1.
                    // At either end it is over three widths away, so the glint does not pop in or
                    // out when glinting changes.
                    const float d = (band - (glint * 1.4f - 0.2f)) / 0.06f;
                    letter = Mix(letter, kAccent, 0.85f * std::exp(-d * d));
                }
                colour = Mix(colour, letter, cover * reveal);
            }

            // The makers' mark above the name comes in with the bar.
            const int sx = x - subtitleLeft, sy = y - subtitleTop;
            if (bar > 0 && sx >= 0 && sy >= 0 && sx < subtitle_.width && sy < subtitle_.height) {
                colour =
                    Mix(colour, kMuted, subtitle_.coverage[static_cast<std::size_t>(sy) * subtitle_.width + sx] * bar);
            }

            // A glossy floor reflects the name and the streak, fading with depth.
            if (y > floorRow && y < floorRow + title_.height) {
                // Mirrors the row about the streak's line: 30 rows below it shows what is 30 rows
                // above. Rows that mirror outside the title get no coverage.
                const int mirrored = 2 * static_cast<int>(streakRow) - y;
                float mirrorCover = 0, mirrorReveal = 0;
                titleAt(x, mirrored, mirrorCover, mirrorReveal);
                const float depth = Clamp01(static_cast<float>(y - floorRow) / (kHeight - floorRow));
                // The reflection is at most 14% strong and falls with the square of the depth:
                // halfway down the floor it is 0.14 * 0.25 = 3.5%.
                colour = Mix(colour, kText, mirrorCover * mirrorReveal * 0.14f * (1 - depth) * (1 - depth));
            }

            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            // The fade comes before the clamp in Byte, so a channel at 2 is still full at half
            // fade, and the brightest light goes dark last.
            p[0] = Byte(colour.r * fade);
            p[1] = Byte(colour.g * fade);
            p[2] = Byte(colour.b * fade);
            p[3] = 255;
        }
    }
    return rgba;
}

}  // namespace dravelin::intro
