#pragma once

#include <optional>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace dravelin {

class Canvas;

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A text label: UTF-8, no markup, in one font. It wraps at its rectangle's width, may shrink to fit it, and lines
// that do not fit hang out of it rather than vanish. It takes no pointers unless asked to.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    FontStyle font = FontStyle::Bold;
    float fontSize = 32;  // Reference units, from the top of one line to the top of the next at spacing 1.
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;
    float lineSpacing = 1;
    // Shrinks from `fontSize` down to `minFontSize` until the text fits its rectangle.
    bool bestFit = false;
    float minFontSize = 22;

    // The size it lays out at, after best fit.
    float ShownFontSize();
    // The room it needs, wrapped at that width (0: no limit), in reference units.
    Vec2 PreferredSize(float width = 0);
    // Where a caret after the last character stands, and how tall it is, in the object's own space.
    Rect EndCaret();

    void Fill(UiMesh& mesh, float opacity, const Rect& clip) override;

private:
    float PixelsPerUnit();
    const TextLayout& Layout();
    Vec2 BlockOrigin(const TextLayout& layout, float scale);

    struct Key {
        std::string text;
        FontStyle font;
        float fontSize, minFontSize, lineSpacing, scale;
        Vec2 size;
        bool wrap, bestFit;
        bool operator==(const Key&) const = default;
    };
    std::optional<Key> key_;
    TextLayout layout_;
    float shownSize_ = 0;
    Ref<Canvas> canvas_;
};

}  // namespace dravelin
