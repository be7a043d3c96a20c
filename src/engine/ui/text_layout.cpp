/*
 * Breaks a text into lines of placed glyphs. LayOutText decodes it and cuts it into words;
 * LineBuilder puts each word on the open line or starts another. A line reaches the layout only
 * through EndLine, so the text has to finish with that call.
 */
#include "engine/ui/text_layout.h"

namespace dravelin {
namespace {

class LineBuilder {
public:
    LineBuilder(Font& font, int pixelSize, float maxWidth, TextLayout& layout)
        : font_(font), pixelSize_(pixelSize), maxWidth_(maxWidth), layout_(layout) {}

    // The words of a paragraph come one by one; an empty one stands between two spaces in a row.
    void AddWord(const std::vector<char32_t>& word) {
        const float width = Measure(word);
        if (!fresh_) {
            // With 60 used, a space of 5 and a word of 40, a limit of 100 is passed at 105: the
            // word moves down and the space is dropped.
            if (Limited() && line_.width + Advance(U' ') + width > maxWidth_) {
                EndLine();
            } else {
                Add(U' ');
            }
        }
        for (const char32_t codepoint : word) {
            // Only a word wider than a whole line is cut. The test for glyphs leaves at least one
            // on each line, however narrow the limit.
            if (Limited() && width > maxWidth_ && !line_.glyphs.empty() &&
                line_.width + Advance(codepoint) > maxWidth_) {
                EndLine();
            }
            Add(codepoint);
        }
        // Set after an empty word too, so a space at the start of a paragraph is kept.
        fresh_ = false;
    }

    void EndLine() {
        layout_.lines.push_back(std::move(line_));
        line_ = {};
        fresh_ = true;
    }

private:
    bool Limited() const { return maxWidth_ > 0; }
    float Advance(char32_t codepoint) { return font_.GlyphOf(codepoint, pixelSize_).advance; }

    float Measure(const std::vector<char32_t>& word) {
        float width = 0;
        for (std::size_t i = 0; i < word.size(); ++i) {
            width += Advance(word[i]);
            // Kerning counts here just as in Add, so the measured width matches the one the word
            // takes up.
            if (i > 0) width += font_.Kerning(word[i - 1], word[i], pixelSize_);
        }
        return width;
    }

    void Add(char32_t codepoint) {
        if (!line_.glyphs.empty()) line_.width += font_.Kerning(line_.glyphs.back().codepoint, codepoint, pixelSize_);
        // The pen is noted after kerning but before the glyph's own advance.
        line_.glyphs.push_back({codepoint, line_.width});
        line_.width += Advance(codepoint);
    }

    Font& font_;
    int pixelSize_;
    float maxWidth_;
    TextLayout& layout_;
    TextLayout::Line line_;
    bool fresh_ = true;  // Nothing on the line yet, so a word needs no space before it.
};

}  // namespace

float TextLayout::Width() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return width;
}

float TextLayout::Height() const {
    if (lines.empty()) return 0;
    // Three lines span two advances: with a glyph height of 40 and an advance of 50 that makes
    // 140.
    return (metrics.ascender - metrics.descender) + lineAdvance * static_cast<float>(lines.size() - 1);
}

TextLayout LayOutText(std::string_view text, FontStyle style, int pixelSize, float maxWidth, float lineSpacing) {
    Font& font = Font::Get(style);
    TextLayout layout;
    layout.pixelSize = pixelSize;
    layout.metrics = font.Metrics(pixelSize);
    layout.lineAdvance = (layout.metrics.ascender - layout.metrics.descender) * lineSpacing;

    LineBuilder builder(font, pixelSize, maxWidth, layout);
    std::vector<char32_t> word;
    std::size_t position = 0;
    while (position < text.size()) {
        const char32_t codepoint = NextCodepoint(text, position);
        if (codepoint == U' ' || codepoint == U'\n') {
            // The pending word goes in before the break closes its line.
            builder.AddWord(word);
            word.clear();
            if (codepoint == U'\n') builder.EndLine();
        } else if (codepoint != U'\r') {
            word.push_back(codepoint);
        }
    }
    // Flushes the last word. An empty text gives one empty line, and "a\n" gives two.
    builder.AddWord(word);
    builder.EndLine();
    return layout;
}

}  // namespace dravelin
