/*
 * Converts between anchors, pivot and size on one side and the object's local position on the
 * other. Apply writes the position and remembers it, so a later move of the transform by other
 * code can be seen as a difference and taken into the offset. Sizes are worked out from the
 * parent's rectangle whenever asked, up through the ancestors, while the position changes only on
 * Apply.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_screen.h"

namespace dravelin {
namespace {

Vec2 Flat(Vec3 v) {
    return {v.x, v.y};
}

}  // namespace

Vec2 RectTransform::AnchoredPosition() const {
    // Someone moved the transform itself, as a drag does: the offset follows.
    if (hasWritten_) return anchoredPosition_ + (Flat(Object().LocalPosition()) - written_);
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    // Drops the remembered position, so Apply takes the new offset as it is and does not add an
    // earlier move of the transform.
    hasWritten_ = false;
    Apply();
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    SetAnchoredPosition(position);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Margins of 10 left and 30 right in a parent 100 wide give a size delta of -40 and an offset
    // of -10: 60 wide, from 10 to 70.
    sizeDelta = {-(left + right), -(bottom + top)};
    SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
}

Rect RectTransform::ParentRect() const {
    // An object without a rectangle between two widgets only groups them.
    for (SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        if (const Ref<RectTransform> rect = above->Get<RectTransform>()) return rect->LocalRect();
    }
    const Vec2 screen = UiScreen::Size();
    return {0, 0, screen.x, screen.y};
}

Rect RectTransform::LocalRect() const {
    return LocalRectWithin(ParentRect());
}

Rect RectTransform::LocalRectWithin(const Rect& parent) const {
    const Vec2 span = (anchorMax - anchorMin) * parent.Size();
    const Vec2 size = span + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vec2 size) {
    const Vec2 span = (anchorMax - anchorMin) * ParentRect().Size();
    // Solves the size formula for sizeDelta with the parent as it is now. It does not move the
    // object, so callers that need the new position call Apply afterwards.
    sizeDelta = size - span;
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    const Vec2 low = parent.Min() + anchorMin * parent.Size();
    const Vec2 high = parent.Min() + anchorMax * parent.Size();
    // With stretched anchors the pivot picks the point between the two; with equal ones it has no
    // effect.
    return low + (high - low) * pivot;
}

void RectTransform::Apply() {
    ApplyWithin(ParentRect());
}

void RectTransform::ApplyWithin(const Rect& parent) {
    // Must come before written_ is renewed, or a move made since the last call would be lost.
    anchoredPosition_ = AnchoredPosition();
    const Vec2 local = AnchorPoint(parent) + anchoredPosition_;
    SceneObject& object = Object();
    if (!hasWritten_ || !(Flat(object.LocalPosition()) == local)) {
        object.SetLocalPosition({local.x, local.y, object.LocalPosition().z});
    }
    written_ = Flat(object.LocalPosition());
    hasWritten_ = true;
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const SceneObject& object = Object();
    const auto corner = [&](float x, float y) { return Flat(object.PointToWorld({x, y, 0})); };
    const Vec2 min = rect.Min(), max = rect.Max();
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect RectTransform::ScreenRect() const {
    const auto corners = WorldCorners();
    // Starts from a real corner and widens over all four, which covers rotated and scaled widgets
    // too.
    Vec2 low = corners[0], high = corners[0];
    for (const Vec2 corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return Rect::FromCorners(low, high);
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) const {
    return Flat(Object().PointToLocal({pixel.x, pixel.y, 0}));
}

bool RectTransform::ContainsScreenPoint(Vec2 pixel) const {
    // Tested in local space, so a rotated widget is matched by its true shape and not by its
    // upright bounds.
    return LocalRect().Contains(ScreenToLocal(pixel));
}

}  // namespace dravelin
