/*
 * Moves, scales and fades one control, and turns presses and drags on its select button into calls
 * to the layout system. A press goes through SelectUI, which notes the present state and makes the
 * control current; DragUI moves it and EndDrag either accepts the place or returns to the one
 * noted. DefaultInfo has to capture the control's own look before any stored value is applied, and
 * isDefaultInfo guards that. Both start-up paths, the registration of run-time controls and the
 * opacity routine, wait until the system exists.
 */
#include "game/controls/ui_property.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "game/controls/ui_properties_system.h"

namespace dravelin {
namespace {

// The rect the system measured when it was created or the editor last opened; a resize in between
// does not show here.
Rect ScreenOfEditor() {
    const Ref<UIPropertiesSystem> system = UIPropertiesSystem::Instance();
    return system ? system->screenRect : Rect{};
}

// The image of an outline: its own, else those of its children that have one.
std::vector<Ref<UiImage>> OutlineImages(const Ref<SceneObject>& border) {
    if (!border) return {};
    // An image on the outline object itself wins, and its children are then not looked at.
    if (const Ref<UiImage> own = border->Get<UiImage>()) return {own};
    std::vector<Ref<UiImage>> images;
    for (const Ref<SceneObject>& child : border->Children()) {
        if (const Ref<UiImage> image = child->Get<UiImage>()) images.push_back(image);
    }
    return images;
}

}  // namespace

// A control without a root reads as zero, and setting its position does nothing.
Vec3 UIProperty::AnchoredPosition() const {
    const Vec2 position = reference.uiParent ? reference.uiParent->AnchoredPosition() : Vec2{};
    return {position.x, position.y, 0};
}

void UIProperty::SetAnchoredPosition(Vec3 position) {
    if (reference.uiParent) reference.uiParent->SetAnchoredPosition({position.x, position.y});
}

Vec3 UIProperty::LocalScale() const {
    return reference.uiParent ? reference.uiParent->Object().LocalScale() : kUnitScale;
}

void UIProperty::SetLocalScale(Vec3 scale) {
    if (reference.uiParent) reference.uiParent->Object().SetLocalScale(scale);
}

void UIProperty::ApplyOpacity(float alpha) {
    // Never so faint that the player cannot find the control again; a damaged value leaves it as it is.
    if (!std::isfinite(alpha)) return;
    // The finite test has to come first, because clamp passes a NaN straight through. An alpha of
    // 0.05 becomes 0.15.
    alpha = std::clamp(alpha, kMinimumOpacity, 1.0f);
    if (reference.uiParent) {
        if (const Ref<CanvasGroup> group = reference.uiParent->Object().Get<CanvasGroup>()) {
            group->alpha = alpha;
            // With a group on the root the graphics keep their own alpha.
            return;
        }
    }
    for (const Ref<Graphic>& graphic : reference.uiTransparentImage) {
        if (graphic) graphic->color.a = alpha;
    }
}

// The first image speaks for the whole outline; without one the colour is white.
Color UIProperty::OutlineColor() const {
    const std::vector<Ref<UiImage>> images = OutlineImages(reference.borderObject);
    return images.empty() ? kWhite : images.front()->color;
}

void UIProperty::SetOutlineColor(Color color) {
    for (const Ref<UiImage>& image : OutlineImages(reference.borderObject)) image->color = color;
}

// Overwrites earlier defaults without asking, so callers check isDefaultInfo first. Called after a
// stored entry was applied, it would make that entry the default.
void UIProperty::DefaultInfo() {
    // The outline's resting colour, which EndDrag puts back after the drag has recoloured it.
    tempColor = OutlineColor();
    reference.defaultParentPos = AnchoredPosition();
    reference.defaultParentScale = LocalScale();
    if (!reference.uiTransparentImage.empty() && reference.uiTransparentImage.front()) {
        reference.defaultTransparentImage = reference.uiTransparentImage.front()->color;
    }
    for (auto& [graphic, color] : defaultTransparentImage) {
        if (graphic) color = graphic->color;
    }
    isDefaultInfo = true;
}

// Restores whole colours, not just alpha, and only for graphics that are in both lists; one
// without a captured colour stays as it is.
void UIProperty::ResetTransparent() {
    for (const Ref<Graphic>& graphic : reference.uiTransparentImage) {
        for (const auto& [captured, color] : defaultTransparentImage) {
            if (graphic && captured == graphic) graphic->color = color;
        }
    }
    if (reference.uiParent) {
        if (const Ref<CanvasGroup> group = reference.uiParent->Object().Get<CanvasGroup>()) group->alpha = 1;
    }
}

bool UIProperty::UIOutSide() const {
    // Without an outline there is nothing to measure and the answer is false. The callers treat
    // that as off the screen: a drag is put back and a new size refused.
    if (!reference.borderObject) return false;
    const Ref<RectTransform> rect = reference.borderObject->Get<RectTransform>();
    if (!rect) return false;
    const Rect screen = ScreenOfEditor();
    for (const Vec2 corner : rect->WorldCorners()) {
        if (!screen.Contains(corner)) return false;
    }
    return true;
}

bool UIProperty::UIInCanvas() const {
    Ref<RectTransform> rect = reference.uiParent;
    // The steering wheel is measured by its first graphic instead of its root.
    if (reference.key == kSteeringWheelKey && !reference.uiTransparentImage.empty() &&
        reference.uiTransparentImage.front()) {
        rect = &reference.uiTransparentImage.front()->GetRect();
    }
    if (!rect) return false;
    const Rect screen = ScreenOfEditor();
    for (const Vec2 corner : rect->WorldCorners()) {
        if (!screen.Contains(corner)) {
            Log::Error("Ekran dışında ({:.2f}, {:.2f}, {:.2f})", corner.x, corner.y, 0.0f);
            return false;
        }
    }
    return true;
}

void UIProperty::SelectUI() {
    const Ref<UIPropertiesSystem> system = UIPropertiesSystem::Instance();
    if (!system) return;
    // Set only on selection, so a drag that ends off the screen returns to where the control stood
    // when it was selected, even after several drags.
    tempPos = AnchoredPosition();
    if (!reference.uiTransparentImage.empty() && reference.uiTransparentImage.front()) {
        reference.transparentVal = reference.uiTransparentImage.front()->color.a;
    }
    reference.parentPos = AnchoredPosition();
    reference.parentScale = LocalScale();
    // Comes last, because SetCurrentUI copies the reference filled above into the history and into
    // a new working entry.
    system->SetCurrentUI(*this);
}

void UIProperty::DragUI(Vec2 pointer, Vec2 grab) {
    const Ref<UIPropertiesSystem> system = UIPropertiesSystem::Instance();
    if (!system || !reference.uiParent) return;
    SetOutlineColor(UIOutSide() ? kInsideColor : kOutsideColor);
    // If the pivot was at (310, 190) and the press at (300, 200), grab is (10, -10), and a pointer
    // at (400, 250) puts the pivot at (410, 240). Without it the pivot would jump to the pointer.
    const Vec2 at = pointer + grab;
    reference.uiParent->Object().SetPosition({at.x, at.y, 0});
    system->SetCurrentUIPosition(AnchoredPosition());
    // Judged again after the move, so the colour fits the new place.
    SetOutlineColor(UIOutSide() ? kInsideColor : kOutsideColor);
}

void UIProperty::EndDrag() {
    const Ref<UIPropertiesSystem> system = UIPropertiesSystem::Instance();
    if (!system) return;
    // The place is settled before it is stored, and stored before it is recorded, since
    // SaveProperty reads the position that SetCurrentUIPosition writes.
    if (!UIOutSide()) SetAnchoredPosition(tempPos);
    SetOutlineColor(tempColor);
    system->SetCurrentUIPosition(AnchoredPosition());
    system->SaveProperty(UIBackType::Position, false);
}

void UIProperty::GetReferences() {
    try {
        reference.borderObject = Object().FindChild(kBorderName);
        if (!reference.borderObject) Log::Error("No such border object!");
        reference.uiParent = Object().Get<RectTransform>();
        // A missing button leaves the earlier reference in place, while a missing outline clears
        // its own.
        if (const Ref<SceneObject> button = Object().FindChild(kSelectButtonName)) {
            reference.uiPropertyButton = button;
        } else {
            Log::Error("No such selectUI!");
        }
    } catch (const std::exception& error) {
        Log::Error("{} : {}", Object().Name(), error.what());
    }
}

void UIProperty::OnStart() {
    // Other controls do not register themselves here.
    if (isPrefabUI) WaiterInstance();
}

// Defaults are taken before any stored entry is applied, so that a reset returns to the control's own place even
// when it registers while the editor is open.
void UIProperty::WaiterInstance() {
    const Ref<UIPropertiesSystem> system = UIPropertiesSystem::Instance();
    if (!system) {
        // Tries again every 0.1 seconds until a system exists.
        CallLater("WaiterInstance", kRetrySeconds, [this] { WaiterInstance(); });
        return;
    }
    // The first control under a key keeps it. Registration uses key but the load below looks up
    // reference.key, so the two must match for the stored entry to reach this control.
    if (!system->uireference.contains(key)) system->uireference[key] = this;
    if (!isDefaultInfo) DefaultInfo();
    system->LoadPrefabUI(reference.key);
}

void UIProperty::OnEnable() {
    // Runs at each enabling, so a control that was hidden gets its opacity from the layout again.
    StartRoutine(ApplyStoredOpacity());
}

Routine UIProperty::ApplyStoredOpacity() {
    while (!UIPropertiesSystem::Instance()) co_await NextFrame();
    const Ref<UIPropertiesSystem> system = UIPropertiesSystem::Instance();
    // The control's own look is its default, whatever the layout makes of it.
    if (!isDefaultInfo) DefaultInfo();
    // Reads the working copy, so an opacity not yet saved counts too. Without an entry the control
    // keeps its own look.
    if (const UIPropertyInfo* entry = UIPropertiesSystem::Entry(system->uiDB, reference.key)) {
        info = *entry;
        ApplyOpacity(info.uiTransparentVal);
    }
}

void UIPropertySelectButton::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    const Ref<UIPropertiesSystem> system = UIPropertiesSystem::Instance();
    // Pressing the selected control again must not select it anew, which would move tempPos to its
    // present place.
    if (property && system && system->Current() != property) property->SelectUI();
}

void UIPropertySelectButton::OnBeginDrag(PointerEventData& event) {
    // Cleared first, so that no offset from an earlier drag is left when the control has no root.
    grab_ = {};
    if (!property || !property->reference.uiParent) return;
    const Vec3 pivot = property->reference.uiParent->Object().Position();
    grab_ = Vec2{pivot.x, pivot.y} - event.position;
}

void UIPropertySelectButton::OnDrag(PointerEventData& event) {
    if (property) property->DragUI(event.position, grab_);
}

void UIPropertySelectButton::OnEndDrag(PointerEventData&) {
    // The drop is checked and recorded here, once per drag.
    if (property) property->EndDrag();
}

}  // namespace dravelin
