/*
 * Derives the canvas scale from the window size and installs the UI system when a canvas is
 * enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_screen.h"
#include "engine/ui/ui_system.h"

namespace dravelin {

float Canvas::ScaleFactor() const {
    const Vec2 screen = UiScreen::Size();
    const float byWidth = screen.x / kReferenceWidth;
    const float byHeight = screen.y / kReferenceHeight;
    if (scaleMode == ScaleMode::Expand) return std::min(byWidth, byHeight);
    const float blend = Clamp01(match);
    // Blending logarithms lets opposite ratios cancel: 3840 x 540 gives 2 and 0.5, so a match of
    // 0.5 yields 1, not the plain mean 1.25.
    return std::exp2(std::log2(byWidth) * (1 - blend) + std::log2(byHeight) * blend);
}

bool Canvas::IsRoot() const {
    const Ref<SceneObject> parent = Object().Parent();
    return !parent || !parent->GetInParent<Canvas>();
}

void Canvas::OnEnable() {
    UiSystem::Install();
}

}  // namespace dravelin
