#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace dravelin {

class Texture;

enum class FontStyle { Regular, Bold, BoldItalic, Icons };

// One glyph rasterised at one pixel size. Its bitmap lies in a page of the shared glyph atlas.
struct Glyph {
    float advance = 0;  // Pixels.
    int left = 0;       // From the pen to the bitmap's left edge.
    int top = 0;        // From the baseline up to the bitmap's top edge.
    int width = 0, height = 0;
    int page = 0;
    int atlasX = 0, atlasY = 0;  // The bitmap's top row lies at atlasY, rows going down the page.
};

struct FontMetrics {
    float ascender = 0, descender = 0;  // Pixels; the descender is negative.
};

// A typeface of the fonts that ship beside the programs. Measuring needs no drawing context; only drawing does.
class Font {
public:
    // Loaded on first use. Throws when its file is missing.
    static Font& Get(FontStyle style);

    const Glyph& GlyphOf(char32_t codepoint, int pixelSize);
    FontMetrics Metrics(int pixelSize);
    float Kerning(char32_t left, char32_t right, int pixelSize);

    ~Font();

private:
    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    std::unique_ptr<Face> face_;
};

// The pages that hold every glyph of every font and size, so that texts of a canvas draw together.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    // The page on the graphics card; what was added since shows after UploadChanges.
    static const Texture* PageTexture(int page);
    // Before drawing the glyphs that were laid out.
    static void UploadChanges();
    // The drawing context was made anew: the pages go up again from what they hold, without deleting the old ones.
    static void ForgetTextures();
};

// Decodes UTF-8; a broken sequence gives U+FFFD and moves on by one byte.
char32_t NextCodepoint(std::string_view text, std::size_t& position);

}  // namespace dravelin
