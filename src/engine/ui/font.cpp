/*
 * Loads typefaces through FreeType, rasterises glyphs on demand and packs their bitmaps into atlas
 * pages shared by all fonts. GlyphOf caches by codepoint and size; a new bitmap is placed, copied
 * into the page's memory and marks that page dirty. Textures are made only when PageTexture asks
 * for one, and UploadChanges then sends the dirty pages, so it has to run after layout and before
 * drawing. The pages keep their pixels in memory, which lets ForgetTextures start over with a new
 * drawing context.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/core/files.h"
#include "engine/render/texture.h"

namespace dravelin {
namespace {

constexpr int kGlyphPadding = 1;  // Pixels between bitmaps, so that filtering never bleeds.
constexpr float kUnitsPer26Dot6 = 64;

const char* FileOf(FontStyle style) {
    switch (style) {
        case FontStyle::Regular:
            return "RobotoCondensed-Regular.ttf";
        case FontStyle::Bold:
            return "RobotoCondensed-Bold.ttf";
        case FontStyle::BoldItalic:
            return "RobotoCondensed-BoldItalic.ttf";
        case FontStyle::Icons:
            return "MaterialIcons-Regular.ttf";
    }
    return "";
}

struct Page {
    // One byte of coverage per pixel, all zero at first, so the padding between glyphs stays
    // empty.
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(GlyphAtlas::kPageSize * GlyphAtlas::kPageSize);
    std::shared_ptr<Texture> texture;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    bool dirty = true;
};

// Kept to the end of the process: textures are not freed by the exit handlers, which may outlive the texture table.
std::vector<Page>& Pages() {
    static auto* pages = new std::vector<Page>(1);
    return *pages;
}

// Finds room on the last page's shelves, opening a new shelf or page when needed.
void Place(Glyph& glyph) {
    constexpr int size = GlyphAtlas::kPageSize;
    const int width = glyph.width + kGlyphPadding, height = glyph.height + kGlyphPadding;
    // Checked first, because not even a fresh page could hold it.
    if (width > size || height > size) throw std::runtime_error("glyph larger than an atlas page");
    std::vector<Page>& pages = Pages();
    Page* page = &pages.back();
    // With the shelf filled to 1000, a glyph 30 wide needs 31 and would end at 1031, past 1024, so
    // it opens a new shelf below the tallest glyph of this one.
    if (page->shelfX + width > size) {
        page->shelfY += page->shelfHeight;
        page->shelfX = 0;
        page->shelfHeight = 0;
    }
    if (page->shelfY + height > size) {
        // Growing the vector may move the pages, so the pointer is taken again, and no reference
        // to a page may be held across a call to Place. Earlier pages are not searched again.
        pages.emplace_back();
        page = &pages.back();
    }
    glyph.page = static_cast<int>(pages.size()) - 1;
    glyph.atlasX = page->shelfX;
    glyph.atlasY = page->shelfY;
    page->shelfX += width;
    page->shelfHeight = std::max(page->shelfHeight, height);
}

FT_Library Library() {
    // When the start fails, the exception leaves the static unset, and the next call tries again.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("FreeType did not start");
        return made;
    }();
    return library;
}

}  // namespace

struct Font::Face {
    FT_Face face = nullptr;
    std::string bytes;  // FreeType reads the file from here for as long as the face lives.
    int currentSize = 0;
    std::map<std::pair<char32_t, int>, Glyph> glyphs;

    void SetSize(int pixels) {
        // The size is state of the FreeType face, shared by glyphs, metrics and kerning, so each
        // of them sets it before reading sizes.
        if (pixels == currentSize) return;
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
        currentSize = pixels;
    }
};

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}

Font::~Font() {
    // Runs before face_ is destroyed, while the bytes that FreeType reads are still there.
    if (face_->face) FT_Done_Face(face_->face);
}

Font& Font::Get(FontStyle style) {
    static std::map<FontStyle, std::unique_ptr<Font>> fonts;
    std::unique_ptr<Font>& font = fonts[style];
    // A failed load throws and leaves this entry empty, so a later call tries again.
    if (!font) {
        auto face = std::make_unique<Face>();
        const std::string path = AssetPath(FileOf(style));
        std::optional<std::string> bytes = ReadFile(path);
        if (!bytes) throw std::runtime_error("font missing: " + path);
        // The bytes must reach their final place before FreeType gets a pointer to them. Moving
        // the unique_ptr later does not move the Face itself.
        face->bytes = std::move(*bytes);
        if (FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte*>(face->bytes.data()),
                               static_cast<FT_Long>(face->bytes.size()), 0, &face->face) != 0) {
            throw std::runtime_error("font unreadable: " + path);
        }
        font.reset(new Font(std::move(face)));
    }
    return *font;
}

const Glyph& Font::GlyphOf(char32_t codepoint, int pixelSize) {
    const auto key = std::make_pair(codepoint, pixelSize);
    const auto found = face_->glyphs.find(key);
    // Entries are not erased and map nodes do not move, so the returned reference stays valid as
    // long as the font.
    if (found != face_->glyphs.end()) return found->second;

    Glyph glyph;
    face_->SetSize(pixelSize);
    FT_Face face = face_->face;
    // A failed load is cached as an empty glyph with no advance, and is not tried again.
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        // FreeType counts in 64ths of a pixel here: 640 means 10 pixels.
        glyph.advance = static_cast<float>(slot->advance.x) / kUnitsPer26Dot6;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = static_cast<int>(slot->bitmap.width);
        glyph.height = static_cast<int>(slot->bitmap.rows);
        // A space has an advance but no bitmap, and takes no room in the atlas.
        if (glyph.width > 0 && glyph.height > 0) {
            Place(glyph);
            Page& page = Pages()[glyph.page];
            for (int row = 0; row < glyph.height; ++row) {
                // The pitch is the distance between rows in bytes and may exceed the width, so
                // rows are copied one by one.
                const std::uint8_t* source = slot->bitmap.buffer + row * slot->bitmap.pitch;
                std::copy(source, source + glyph.width,
                          page.pixels.begin() + (glyph.atlasY + row) * GlyphAtlas::kPageSize + glyph.atlasX);
            }
            page.dirty = true;
        }
    }
    return face_->glyphs.emplace(key, glyph).first->second;
}

FontMetrics Font::Metrics(int pixelSize) {
    face_->SetSize(pixelSize);
    const FT_Size_Metrics& metrics = face_->face->size->metrics;
    return {static_cast<float>(metrics.ascender) / kUnitsPer26Dot6,
            static_cast<float>(metrics.descender) / kUnitsPer26Dot6};
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    FT_Face face = face_->face;
    if (!FT_HAS_KERNING(face)) return 0;
    face_->SetSize(pixelSize);
    // Starts at zero, so a failed lookup means no kerning.
    FT_Vector kerning{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT, &kerning);
    return static_cast<float>(kerning.x) / kUnitsPer26Dot6;
}

const Texture* GlyphAtlas::PageTexture(int index) {
    Page& page = Pages().at(index);
    if (!page.texture) {
        // Created empty; the dirty mark makes the next UploadChanges fill it.
        page.texture = Texture::Empty(kPageSize, kPageSize, Texture::Format::Alpha8);
        page.dirty = true;
    }
    return page.texture.get();
}

void GlyphAtlas::UploadChanges() {
    for (Page& page : Pages()) {
        // A page without a texture stays dirty until one is made for it.
        if (!page.texture || !page.dirty) continue;
        page.texture->UpdatePixels(0, 0, kPageSize, kPageSize, page.pixels);
        page.dirty = false;
    }
}

void GlyphAtlas::ForgetTextures() {
    // Holding the old textures for good keeps their destructors from running against the new
    // context.
    static auto* gone = new std::vector<std::shared_ptr<Texture>>;
    for (Page& page : Pages()) {
        if (page.texture) gone->push_back(std::move(page.texture));
        page.texture = nullptr;
        page.dirty = true;
    }
}

char32_t NextCodepoint(std::string_view text, std::size_t& position) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    // The position must lie inside the text; callers check for the end themselves.
    const unsigned char first = byte(position);
    const int length = first < 0x80           ? 1
                       : (first >> 5) == 0x6  ? 2
                       : (first >> 4) == 0xE  ? 3
                       : (first >> 3) == 0x1E ? 4
                                              : 0;
    // A stray continuation byte or a sequence cut off by the end of the text counts as broken.
    if (length == 0 || position + length > text.size()) {
        ++position;
        return kReplacement;
    }
    // The mask drops the length bits of the first byte. For E2 82 AC it leaves 2, then the loop
    // makes 0x82 and 0x20AC, the euro sign.
    char32_t codepoint = length == 1 ? first : first & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(position + i);
        if ((next >> 6) != 0x2) {
            // Skipping just one byte keeps what follows: C3 41 gives U+FFFD and then the letter A.
            ++position;
            return kReplacement;
        }
        codepoint = (codepoint << 6) | (next & 0x3F);
    }
    position += length;
    return codepoint;
}

}  // namespace dravelin
