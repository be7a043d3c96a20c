#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace dravelin {

// What a child asks of the layout group above it. Without one, a child keeps its own size.
class LayoutElement : public Component {
public:
    float preferredWidth = -1;  // Negative: its own width.
    float preferredHeight = -1;
    float flexibleWidth = 0;  // Shares of the room left over, when the group expands its children.
    float flexibleHeight = 0;
    bool ignoreLayout = false;
};

// Places its active children in a row, a column or a grid, from the top left, inside its padding.
class LayoutGroup : public Component {
public:
    enum class Kind { Row, Column, Grid };

    Kind kind = Kind::Column;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    float spacing = 16;
    Vec2 cellSize{200, 200};  // Grid only.
    int columns = 0;          // Grid only; 0 fits as many as the width holds.
    TextAlign childAlignment = TextAlign::TopLeft;
    // Children take the whole height of a row, or the whole width of a column.
    bool stretchAcross = false;
    // The room left along the row or column goes to the children, by their flexible shares (equally if none has one).
    bool expandChildren = false;
    // The group's own length along the row or column (a grid's height) follows its children.
    bool fitContent = false;

    void SetPadding(float all) { paddingLeft = paddingRight = paddingTop = paddingBottom = all; }

    // The UI system calls it after placing the group and before placing the children.
    void Arrange();
};

}  // namespace dravelin
