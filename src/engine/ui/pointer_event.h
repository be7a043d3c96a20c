#pragma once

#include "engine/core/ref.h"
#include "engine/core/vector.h"

namespace dravelin {

class SceneObject;

// One pointer as the widgets see it: the mouse, a finger, or the mouse hovering with no button held.
struct PointerEventData {
    static constexpr int kHoverId = -100;

    int pointerId = 0;
    Vec2 position;       // Window pixels, y up.
    Vec2 delta;          // Since the previous frame.
    Vec2 pressPosition;  // Where it went down.
    float scroll = 0;    // Wheel lines, positive away from the player.
    bool dragging = false;
    // What it went down on, what it drags, and what it is over.
    Ref<SceneObject> pressed, dragged, entered;
};

// Components take pointer events by deriving from these. The event goes to the object hit and, when that object has no
// taker, up through its parents to the first that has one.
struct PointerEnterHandler {
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
struct PointerExitHandler {
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
struct PointerDownHandler {
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
struct PointerUpHandler {
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
// Up on the object that it went down on, without a drag in between.
struct PointerClickHandler {
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
struct DragHandler {
    // False lets the drag begin with the first movement, as a slider wants.
    virtual bool DragNeedsThreshold() const { return true; }
    virtual void OnBeginDrag(PointerEventData& /*event*/) {}
    virtual void OnDrag(PointerEventData& event) = 0;
    virtual void OnEndDrag(PointerEventData& /*event*/) {}
};
struct ScrollHandler {
    virtual void OnScroll(PointerEventData& event) = 0;
};

}  // namespace dravelin
