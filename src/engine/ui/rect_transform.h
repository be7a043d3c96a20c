#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace dravelin {

// Places a widget inside its parent's rectangle, in reference units (a 1920 x 1080 canvas, y up). The anchors are
// fractions of the parent's rectangle; the pivot is a fraction of this one and is where the object's transform sits.
// With equal anchors the size is `sizeDelta`; with stretched ones it is the anchored span plus `sizeDelta`.
// The object's rotation and scale apply around the pivot.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    // The pivot's offset from the point that the anchors give it. Moving the object's transform moves this too.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // Anchors both at `anchor`, pivot there too, at that offset with that size.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);
    // Fills the parent, inset by the margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // In the object's own space: the pivot is the origin.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);

    // Lower left, upper left, upper right, lower right, in window pixels.
    std::array<Vec2, 4> WorldCorners() const;
    // The smallest upright rectangle around the corners, in window pixels.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 pixel) const;
    // A window pixel in the object's own space.
    Vec2 ScreenToLocal(Vec2 pixel) const;

    // Puts the object where its parent's rectangle says. Canvases call it for every widget, parents first.
    void Apply();
    // The rectangle of the nearest ancestor that has one, in its own space; none counts as the window.
    Rect ParentRect() const;
    // The same two, for a caller that walks down the tree and knows the parent's rectangle already.
    void ApplyWithin(const Rect& parent);
    Rect LocalRectWithin(const Rect& parent) const;

private:
    Vec2 AnchorPoint(const Rect& parent) const;

    Vec2 anchoredPosition_;
    Vec2 written_;  // The local position that Apply gave the transform last.
    bool hasWritten_ = false;
};

}  // namespace dravelin
