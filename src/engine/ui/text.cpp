/*
 * Lays a text out in font pixels, caches the result, and draws it as atlas quads in the object's
 * own units. Layout keeps the last result under a key of its inputs, so the caret, the shown size
 * and the drawing share one layout, while PreferredSize works out its own and leaves the cache
 * alone. Layout sizes are pixels and rectangles are units, so going from one to the other takes
 * the canvas scale.
 */
#include "engine/ui/text.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace dravelin {
namespace {

// Horizontal then vertical fraction of the free room that goes before the text.
Vec2 AlignmentOf(TextAlign align) {
    // Relies on the enum's order, three columns by three rows: Right is 5, so column 2 gives 1 and
    // row 1 gives 0.5.
    const int index = static_cast<int>(align);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

int PixelSizeOf(float fontSize, float scale) {
    return std::max(1, static_cast<int>(std::lround(fontSize * scale)));
}

}  // namespace

float Text::PixelsPerUnit() {
    if (!canvas_) canvas_ = Object().GetInParent<Canvas>();
    return canvas_ ? canvas_->ScaleFactor() : 1;
}

const TextLayout& Text::Layout() {
    const float scale = PixelsPerUnit();
    const Vec2 size = GetRect().Size();
    // Whatever changes the layout must be in the key, or a change of it would go unseen. Alignment
    // is left out because it is applied only when placing the lines.
    Key key{text, font, fontSize, minFontSize, lineSpacing, scale, size, wrap, bestFit};
    if (key_ && *key_ == key) return layout_;

    const float maxWidth = wrap ? size.x * scale : 0;
    shownSize_ = fontSize;
    layout_ = LayOutText(text, font, PixelSizeOf(fontSize, scale), maxWidth, lineSpacing);
    if (bestFit) {
        const auto fits = [&](const TextLayout& laid) {
            return laid.Height() <= size.y * scale + 0.5f && laid.Width() <= size.x * scale + 0.5f;
        };
        // Steps by one unit and lays out anew each time: from 32 down to 22 takes up to ten more
        // layouts. The last one stands even if it does not fit.
        while (!fits(layout_) && shownSize_ - 1 >= minFontSize) {
            shownSize_ -= 1;
            layout_ = LayOutText(text, font, PixelSizeOf(shownSize_, scale), maxWidth, lineSpacing);
        }
    }
    key_ = std::move(key);
    return layout_;
}

float Text::ShownFontSize() {
    // shownSize_ is only brought up to date by Layout, so that must run first.
    Layout();
    return shownSize_;
}

Vec2 Text::PreferredSize(float width) {
    const float scale = PixelsPerUnit();
    // Measures at the full fontSize and wraps by the argument alone; best fit and `wrap` play no
    // part.
    const TextLayout laid = LayOutText(text, font, PixelSizeOf(fontSize, scale), width * scale, lineSpacing);
    return Vec2{laid.Width(), laid.Height()} / scale;
}

Vec2 Text::BlockOrigin(const TextLayout& layout, float scale) {
    // The top left corner of the block of lines, in local units.
    const Rect rect = GetRect().LocalRect();
    const Vec2 align = AlignmentOf(alignment);
    const float height = layout.Height() / scale;
    // y grows upwards. A block 40 high, centred in 100, starts 30 below the top; one 140 high
    // starts 20 above it. x stays at the left edge, as each line is aligned by its own width.
    return {rect.x, rect.y + rect.height - (rect.height - height) * align.y};
}

Rect Text::EndCaret() {
    const TextLayout& laid = Layout();
    const float scale = PixelsPerUnit();
    const Rect rect = GetRect().LocalRect();
    const Vec2 origin = BlockOrigin(laid, scale);
    const float lineHeight = (laid.metrics.ascender - laid.metrics.descender) / scale;
    // Even an empty text has a last line, because LayOutText ends by closing one.
    const TextLayout::Line& last = laid.lines.back();
    const float free = rect.width - last.width / scale;
    const float x = rect.x + free * AlignmentOf(alignment).x + last.width / scale;
    const float top = origin.y - laid.lineAdvance / scale * static_cast<float>(laid.lines.size() - 1);
    return {x, top - lineHeight, 0, lineHeight};
}

void Text::Fill(UiMesh& mesh, float opacity, const Rect& clip) {
    if (text.empty()) return;
    const TextLayout& laid = Layout();
    const float scale = PixelsPerUnit();
    const Rect rect = GetRect().LocalRect();
    const Vec2 origin = BlockOrigin(laid, scale);
    const float alignX = AlignmentOf(alignment).x;
    Font& face = Font::Get(font);
    const Color drawn = DrawnColor(opacity);
    const float atlas = GlyphAtlas::kPageSize;
    SceneObject& object = Object();

    int boundPage = -1;
    float baseline = origin.y - laid.metrics.ascender / scale;
    for (const TextLayout::Line& line : laid.lines) {
        // Pens on whole pixels keep the glyphs as sharp as the atlas has them.
        const Vec2 start{rect.x + (rect.width - line.width / scale) * alignX, baseline};
        const Vec3 world = object.PointToWorld({start.x, start.y, 0});
        // Rounded in world space and brought back, so it holds wherever the object stands.
        const Vec3 snapped = object.PointToLocal({std::round(world.x), std::round(world.y), world.z});
        for (const TextLayout::Placed& placed : line.glyphs) {
            const Glyph& glyph = face.GlyphOf(placed.codepoint, laid.pixelSize);
            // Glyphs without an image, such as a space, need no quad; the pens after them already
            // include their advance.
            if (glyph.width == 0 || glyph.height == 0) continue;
            // A run of quads draws from one atlas page, so a glyph on another page begins a new
            // one.
            if (glyph.page != boundPage) {
                boundPage = glyph.page;
                mesh.Begin(object, UiMesh::Mode::Glyph, GlyphAtlas::PageTexture(glyph.page), drawn, clip);
            }
            const Rect quad{snapped.x + (std::round(placed.x) + static_cast<float>(glyph.left)) / scale,
                            snapped.y + static_cast<float>(glyph.top - glyph.height) / scale,
                            static_cast<float>(glyph.width) / scale, static_cast<float>(glyph.height) / scale};
            // Starts at the glyph's lower row with a negative height, as the quad grows upwards
            // while atlas rows run down: atlasY 10 and height 20 map from 30 back to 10.
            const Rect uv{static_cast<float>(glyph.atlasX) / atlas,
                          static_cast<float>(glyph.atlasY + glyph.height) / atlas,
                          static_cast<float>(glyph.width) / atlas, -static_cast<float>(glyph.height) / atlas};
            mesh.Quad(quad, uv);
        }
        baseline -= laid.lineAdvance / scale;
    }
}

}  // namespace dravelin
