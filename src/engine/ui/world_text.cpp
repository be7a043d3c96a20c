/*
 * Puts a line of text into one picture and shows that on a sprite. Refresh does the work: it
 * places the glyphs along a pen, copies their coverage from the atlas into the alpha channel, and
 * hands the texture to the sprite. SetContent calls it while the component runs, and OnEnable
 * calls it for text that was set before. A change to the style, colour or height alone shows at
 * the next Refresh.
 */
#include "engine/ui/world_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

// Sharp enough for a name read across a few car lengths, small enough to make in well under a millisecond.
constexpr int kPixelSize = 48;
// A pixel of air round the letters, so that the filtering at the picture's edge never cuts a glyph.
constexpr int kMargin = 2;

// `penX` keeps its fraction until the glyph is drawn, so rounding errors do not add up along the
// line.
struct PlacedGlyph {
    Glyph glyph;
    float penX;
};

}  // namespace

void WorldText::SetContent(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    if (IsRunning()) Refresh();
}

void WorldText::OnEnable() {
    Refresh();
}

void WorldText::Refresh() {
    Font& font = Font::Get(style);
    const FontMetrics metrics = font.Metrics(kPixelSize);

    std::vector<PlacedGlyph> placed;
    float pen = 0;
    char32_t previous = 0;
    for (std::size_t at = 0; at < text_.size();) {
        const char32_t codepoint = NextCodepoint(text_, at);
        if (previous) pen += font.Kerning(previous, codepoint, kPixelSize);
        const Glyph& glyph = font.GlyphOf(codepoint, kPixelSize);
        placed.push_back({glyph, pen});
        pen += glyph.advance;
        previous = codepoint;
    }

    if (!sprite_) sprite_ = Object().GetOrAdd<SpriteRenderer>();
    // Without text there is no picture to make, so the sprite is switched off until a later
    // Refresh finds some.
    if (placed.empty()) {
        pictureWidth_ = pictureHeight_ = 0;
        picture_.reset();
        sprite_->SetEnabled(false);
        return;
    }

    // An ascender of 44.5 and a descender of -11.2 give 56 rows, and the margins make the picture
    // 60 high.
    const int lineHeight = static_cast<int>(std::ceil(metrics.ascender - metrics.descender));
    pictureWidth_ = static_cast<int>(std::ceil(pen)) + 2 * kMargin;
    pictureHeight_ = lineHeight + 2 * kMargin;
    // White letters whose alpha is the coverage; the sprite's colour tints them. Rows from the bottom up.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pictureWidth_) * pictureHeight_ * 4, 0);
    // Clear pixels are white too; black ones would bleed a dark rim into the letters when the
    // texture is filtered.
    for (std::size_t at = 0; at < pixels.size(); at += 4) pixels[at] = pixels[at + 1] = pixels[at + 2] = 255;
    const int baselineFromTop = kMargin + static_cast<int>(std::ceil(metrics.ascender));
    for (const PlacedGlyph& item : placed) {
        const Glyph& glyph = item.glyph;
        const auto page = GlyphAtlas::PagePixels(glyph.page);
        const int left = kMargin + static_cast<int>(std::lround(item.penX)) + glyph.left;
        for (int row = 0; row < glyph.height; ++row) {
            const int fromTop = baselineFromTop - glyph.top + row;
            if (fromTop < 0 || fromTop >= pictureHeight_) continue;
            // Flips the rows: in a picture 60 high, the top row goes to y 59.
            const int y = pictureHeight_ - 1 - fromTop;
            for (int column = 0; column < glyph.width; ++column) {
                const int x = left + column;
                if (x < 0 || x >= pictureWidth_) continue;
                const std::uint8_t coverage =
                    page[static_cast<std::size_t>(glyph.atlasY + row) * GlyphAtlas::kPageSize + glyph.atlasX + column];
                std::uint8_t& alpha = pixels[(static_cast<std::size_t>(y) * pictureWidth_ + x) * 4 + 3];
                // Kerning can make glyph boxes overlap; taking the larger value keeps an empty
                // corner from erasing its neighbour.
                alpha = std::max(alpha, coverage);
            }
        }
    }

    picture_ =
        Texture::FromPixels(pictureWidth_, pictureHeight_, pixels, Texture::Format::Rgba8, Texture::Filter::Mipmapped);
    // The margins come on top of the line's height: 0.4 m over 56 rows makes a picture of 60 rows
    // about 0.43 m high.
    const float metresPerPixel = heightMetres / static_cast<float>(lineHeight);
    sprite_->texture = picture_;
    sprite_->color = color;
    sprite_->billboard = true;
    sprite_->size = {pictureWidth_ * metresPerPixel, pictureHeight_ * metresPerPixel};
    sprite_->SetEnabled(true);
}

}  // namespace dravelin
