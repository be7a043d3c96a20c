/*
 * Collects the active children with their wanted sizes, optionally resizes the group to fit them,
 * then sets each child's anchors, size and position. Grids use one cell size and return early;
 * rows and columns share one path through the along and across helpers, which pick the axis. The
 * group's own size is read again after fitting, so the alignment works with the new room.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace dravelin {
namespace {

struct Item {
    RectTransform* rect;
    Vec2 size;
    Vec2 flexible;
};

// Relies on the enum running in rows of three from the top left. Index 5 gives {1, 0.5}: right,
// middle.
Vec2 AlignmentOf(TextAlign align) {
    const int index = static_cast<int>(align);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

// Puts a child's rectangle with its top left corner at `topLeft`, measured right and down from the group's top left.
void PlaceChild(RectTransform& rect, Vec2 topLeft, Vec2 size) {
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.sizeDelta = size;
    // The offset is to the child's pivot and y points up, hence the minus. A 100 by 40 child with
    // a central pivot at top left (10, 20) goes to (60, -40).
    rect.SetAnchoredPosition({topLeft.x + rect.pivot.x * size.x, -(topLeft.y + (1 - rect.pivot.y) * size.y)});
}

}  // namespace

void LayoutGroup::Arrange() {
    SceneObject& object = Object();
    RectTransform& own = object.GetOrAdd<RectTransform>();
    std::vector<Item> items;
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        const Ref<RectTransform> rect = child.Get<RectTransform>();
        if (!child.IsActive() || !rect) continue;
        Item item{rect, rect->Size(), {}};
        if (const Ref<LayoutElement> element = child.Get<LayoutElement>(); element && element->IsRunning()) {
            if (element->ignoreLayout) continue;
            if (element->preferredWidth >= 0) item.size.x = element->preferredWidth;
            if (element->preferredHeight >= 0) item.size.y = element->preferredHeight;
            item.flexible = {element->flexibleWidth, element->flexibleHeight};
        }
        items.push_back(item);
    }

    const Vec2 align = AlignmentOf(childAlignment);
    // The minimum of 1 keeps the unsigned subtraction from wrapping round when there are no items.
    const float gaps = spacing * static_cast<float>(std::max<std::size_t>(items.size(), 1) - 1);

    if (kind == Kind::Grid) {
        const float width = own.Size().x - paddingLeft - paddingRight;
        const int across =
            columns > 0 ? columns : std::max(1, static_cast<int>((width + spacing) / (cellSize.x + spacing)));
        const int count = static_cast<int>(items.size());
        // A single short row is aligned by the cells it has, not by the full column count.
        const int used = std::min(across, std::max(count, 1));
        // Rounds up: 5 items in 3 columns make 2 rows.
        const int rows = (count + across - 1) / across;
        const Vec2 block{cellSize.x * static_cast<float>(used) + spacing * static_cast<float>(used - 1),
                         cellSize.y * static_cast<float>(rows) + spacing * static_cast<float>(std::max(rows - 1, 0))};
        if (fitContent) {
            own.SetSize({own.Size().x, block.y + paddingTop + paddingBottom});
            own.Apply();
        }
        const Vec2 room{width, own.Size().y - paddingTop - paddingBottom};
        const Vec2 start{paddingLeft + (room.x - block.x) * align.x, paddingTop + (room.y - block.y) * align.y};
        for (int i = 0; i < count; ++i) {
            const Vec2 cell{static_cast<float>(i % across), static_cast<float>(i / across)};
            PlaceChild(*items[i].rect, start + cell * (cellSize + Vec2{spacing, spacing}), cellSize);
        }
        return;
    }

    const bool row = kind == Kind::Row;
    const auto along = [row](Vec2 v) { return row ? v.x : v.y; };
    const auto across = [row](Vec2 v) { return row ? v.y : v.x; };
    float total = gaps;
    for (const Item& item : items) total += along(item.size);
    if (fitContent) {
        const float length = total + (row ? paddingLeft + paddingRight : paddingTop + paddingBottom);
        own.SetSize(row ? Vec2{length, own.Size().y} : Vec2{own.Size().x, length});
        own.Apply();
    }
    const Vec2 room{own.Size().x - paddingLeft - paddingRight, own.Size().y - paddingTop - paddingBottom};
    float free = along(room) - total;
    if (expandChildren && free > 0 && !items.empty()) {
        float shares = 0;
        for (const Item& item : items) shares += along(item.flexible);
        for (Item& item : items) {
            // With 90 units free and flexible shares of 1 and 2, the children grow by 30 and 60; a
            // child with no share gets nothing unless none has one.
            const float share = shares > 0 ? along(item.flexible) / shares : 1.0f / static_cast<float>(items.size());
            (row ? item.size.x : item.size.y) += free * share;
        }
        // The children have taken all the room, so the alignment below must not shift them.
        free = 0;
    }
    // When the children overflow, they start at the leading padding instead of before it.
    float position = (row ? align.x : align.y) * std::max(free, 0.0f);
    for (Item& item : items) {
        if (stretchAcross) (row ? item.size.y : item.size.x) = across(room);
        const float offset = (across(room) - across(item.size)) * (row ? align.y : align.x);
        const Vec2 topLeft =
            row ? Vec2{paddingLeft + position, paddingTop + offset} : Vec2{paddingLeft + offset, paddingTop + position};
        PlaceChild(*item.rect, topLeft, item.size);
        position += along(item.size) + spacing;
    }
}

}  // namespace dravelin
