#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_event.h"

namespace dravelin {

class RectTransform;

// Moves its content inside a clipped viewport by drag and by wheel, and glides on after a flick. The content is a
// child of the viewport; when it is smaller than the viewport it rests at the top left.
class ScrollRect : public Component, public DragHandler, public ScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // None: the scroll view's own rectangle.
    bool horizontal = false;
    bool vertical = true;
    float wheelUnits = 80;  // Reference units a wheel line moves.
    bool inertia = true;
    float decelerationRate = 0.135f;  // The share of its speed that a glide keeps after a second.
    UiEvent<Vec2> onValueChanged;

    // 0 at the left and bottom end, 1 at the right and top end; 1 on an axis that cannot move.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    Vec2 Velocity() const { return velocity_; }

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

protected:
    void OnCreate() override;

private:
    void OnLateUpdate() override;

    RectTransform& View();
    // In the viewport's space: how far the content may move down and left (negative) and up and right.
    Rect Room();
    void MoveContent(Vec2 units);

    Vec2 velocity_;
    bool dragging_ = false;
};

}  // namespace dravelin
