/*
 * Turns a pointer's pixel into a fraction of the track, the fraction into a value, and the value
 * into anchors for the fill and the handle. Presses, drags and both setters meet in Set, which
 * clamps, rounds, shows the value and notifies last.
 */
#include "engine/ui/slider.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace dravelin {

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    return InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Lerp(minValue, maxValue, fraction));
}

void Slider::OnPointerDown(PointerEventData& event) {
    // The base goes first, so the pointer counts as down before listeners hear of the new value.
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::OnStart() {
    ShowValue();
}

void Slider::Set(float value, bool notify) {
    // Sorting the ends lets minValue be the larger one, which turns the slider round.
    float clamped = Clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) clamped = std::round(clamped);
    // Compared after rounding: with whole numbers, 3.6 and then 4.2 both give 4, and the second
    // raises no event.
    const bool changed = clamped != value_;
    value_ = clamped;
    // Runs even for an unchanged value, as the range may have moved: 5 stands halfway in 0 to 10
    // but at a quarter in 0 to 20.
    ShowValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

RectTransform& Slider::Track() {
    for (const Ref<RectTransform>& part : {handleRect, fillRect}) {
        if (!part) continue;
        if (const Ref<SceneObject> parent = part->Object().Parent()) {
            if (const Ref<RectTransform> track = parent->Get<RectTransform>()) return *track;
        }
    }
    return Object().GetOrAdd<RectTransform>();
}

void Slider::SetFromPointer(Vec2 pixel) {
    RectTransform& track = Track();
    const Rect rect = track.LocalRect();
    const Vec2 local = track.ScreenToLocal(pixel);
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    float fraction = horizontal ? InverseLerp(rect.x, rect.x + rect.width, local.x)
                                : InverseLerp(rect.y, rect.y + rect.height, local.y);
    // The fraction runs from the left or bottom edge: a press at 0.25 from the left means 0.75
    // when the direction is RightToLeft.
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) fraction = 1 - fraction;
    SetNormalizedValue(fraction);
}

void Slider::ShowValue() {
    const float fraction = NormalizedValue();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    const auto set = [axis](Vec2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    // At 0.25 the fill spans anchors 0 to 0.25, or 0.75 to 1 when reversed; across the axis it
    // spans the whole track.
    if (fillRect) {
        Vec2 low{0, 0}, high{1, 1};
        set(low, reversed ? 1 - fraction : 0);
        set(high, reversed ? 1 : fraction);
        fillRect->anchorMin = low;
        fillRect->anchorMax = high;
    }
    if (handleRect) {
        Vec2 low{0, 0}, high{1, 1};
        const float at = reversed ? 1 - fraction : fraction;
        set(low, at);
        set(high, at);
        handleRect->anchorMin = low;
        handleRect->anchorMax = high;
    }
}

}  // namespace dravelin
