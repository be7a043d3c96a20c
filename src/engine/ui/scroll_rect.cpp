#include "engine/ui/scroll_rect.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace dravelin {
namespace {

constexpr float kStopSpeed = 5;  // Reference units a second.

}  // namespace

void ScrollRect::OnCreate() {
    View().Object().GetOrAdd<RectMask>();
}

RectTransform& ScrollRect::View() {
    return viewport ? *viewport : Object().GetOrAdd<RectTransform>();
}

Rect ScrollRect::Room() {
    RectTransform& view = View();
    const Rect shown = view.LocalRect();
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const Vec2 corner : content->WorldCorners()) {
        const Vec2 local = view.ScreenToLocal(corner);
        low = {std::min(low.x, local.x), std::min(low.y, local.y)};
        high = {std::max(high.x, local.x), std::max(high.y, local.y)};
    }
    // Moving by x in [left, right] keeps the viewport covered (or the content at the top left when it is smaller).
    const auto range = [](float contentLow, float contentHigh, float viewLow, float viewHigh, bool topFirst) {
        const float size = contentHigh - contentLow, room = viewHigh - viewLow;
        if (size <= room) {
            const float rest = topFirst ? viewHigh - contentHigh : viewLow - contentLow;
            return Vec2{rest, rest};
        }
        return Vec2{viewHigh - contentHigh, viewLow - contentLow};
    };
    const Vec2 x = range(low.x, high.x, shown.x, shown.x + shown.width, false);
    const Vec2 y = range(low.y, high.y, shown.y, shown.y + shown.height, true);
    return Rect::FromCorners({x.x, y.x}, {x.y, y.y});
}

void ScrollRect::MoveContent(Vec2 units) {
    if (!content) return;
    if (!horizontal) units.x = 0;
    if (!vertical) units.y = 0;
    const Rect room = Room();
    const Vec2 clamped{Clamp(units.x, room.x, room.x + room.width), Clamp(units.y, room.y, room.y + room.height)};
    if (clamped.x != units.x) velocity_.x = 0;
    if (clamped.y != units.y) velocity_.y = 0;
    if (clamped == Vec2{}) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + clamped);
    onValueChanged.Invoke(NormalizedPosition());
}

Vec2 ScrollRect::NormalizedPosition() {
    if (!content) return {1, 1};
    // The content can still move by the upper end of the room: all of it at the top or right end, none at the other.
    const Rect room = Room();
    const float x = room.width > 0 ? (room.x + room.width) / room.width : 1;
    const float y = room.height > 0 ? (room.y + room.height) / room.height : 1;
    return {Clamp01(x), Clamp01(y)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    const Rect room = Room();
    MoveContent({room.x + room.width * (1 - Clamp01(position.x)), room.y + room.height * (1 - Clamp01(position.y))});
}

void ScrollRect::OnBeginDrag(PointerEventData& /*event*/) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollRect::OnDrag(PointerEventData& event) {
    RectTransform& view = View();
    const Vec2 moved = view.ScreenToLocal(event.position) - view.ScreenToLocal(event.position - event.delta);
    MoveContent(moved);
    const float delta = Time::RealDelta();
    if (delta > 0) velocity_ = Lerp(velocity_, moved / delta, 0.5f);
}

void ScrollRect::OnEndDrag(PointerEventData& /*event*/) {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollRect::OnScroll(PointerEventData& event) {
    velocity_ = {};
    // Wheel down shows what comes next: lower rows of a column, the ones further right in a row.
    const float units = -event.scroll * wheelUnits;
    MoveContent(vertical ? Vec2{0, units} : Vec2{-units, 0});
}

void ScrollRect::OnLateUpdate() {
    if (!content) return;
    if (dragging_ || velocity_ == Vec2{}) {
        MoveContent({});  // Keeps it in range when the content or the viewport changed size.
        return;
    }
    const float delta = Time::RealDelta();
    velocity_ = velocity_ * std::pow(decelerationRate, delta);
    if (velocity_.Length() < kStopSpeed) velocity_ = {};
    MoveContent(velocity_ * delta);
}

}  // namespace dravelin
