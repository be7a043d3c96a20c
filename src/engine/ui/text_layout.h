#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/font.h"

namespace dravelin {

// A text broken into lines, in pixels of one font size.
struct TextLayout {
    struct Placed {
        char32_t codepoint;
        float x;  // The pen, from the line's start.
    };
    struct Line {
        std::vector<Placed> glyphs;
        float width = 0;
    };

    std::vector<Line> lines;
    int pixelSize = 0;
    FontMetrics metrics;
    float lineAdvance = 0;  // Baseline to baseline.

    float Width() const;
    // From the first line's top to the last line's bottom.
    float Height() const;
};

// Breaks at '\n', and with a width limit at spaces too; a word longer than a line is broken where it must.
// A width of 0 or less means no limit.
TextLayout LayOutText(std::string_view text, FontStyle style, int pixelSize, float maxWidth, float lineSpacing = 1);

}  // namespace dravelin
