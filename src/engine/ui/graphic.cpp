/*
 * Ensures a RectTransform on creation, which the const GetRect relies on when it dereferences
 * unchecked, and combines colour, tint and opacity for drawing.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace dravelin {

RectTransform& Graphic::GetRect() {
    return Object().GetOrAdd<RectTransform>();
}

const RectTransform& Graphic::GetRect() const {
    return *Object().Get<RectTransform>();
}

void Graphic::OnCreate() {
    GetRect();
}

Color Graphic::DrawnColor(float opacity) const {
    Color drawn = color * tint_;
    drawn.a *= opacity;
    return drawn;
}

}  // namespace dravelin
