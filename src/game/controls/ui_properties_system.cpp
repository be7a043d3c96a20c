/*
 * Puts the stored arrangement on the registered controls and, while the editor is open, changes it
 * for the selected one. Edits go to uiDB, a working copy, while uiDefaultDB stays as last read
 * from the record and tells StopUIPropertySystem what to put back when changes were not saved. The
 * setters keep a control's reference and its working entry in step and raise isChanging;
 * SaveProperty records states in uiBackInfo, from which BackProperty steps back. Two flags mute
 * this while the code itself moves things: changeSlider for slider values, saveProperty for the
 * history.
 */
#include "game/controls/ui_properties_system.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_screen.h"
#include "engine/ui/ui_system.h"

namespace dravelin {
namespace {

// The size slider works in percent of a control's default scale, so 100 is the size captured by
// DefaultInfo.
constexpr float kPercent = 100;
// A stored size beyond this many times the default is taken for damage, not a choice.
constexpr float kLargestScale = 10;

// Objects that a scene leaves unset are skipped, so callers need no null check.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// Null when the profile or the key is missing. The pointer leads into the given layouts, so one
// taken from uiDB must not be kept across ReadLayouts, which replaces the whole map.
const UIPropertyInfo* UIPropertiesSystem::Entry(const ControlLayouts& layouts, const std::string& key) {
    const auto profile = layouts.find(std::string(uiPropertyKey));
    if (profile == layouts.end()) return nullptr;
    const auto entry = profile->second.find(key);
    return entry == profile->second.end() ? nullptr : &entry->second;
}

UIPropertyInfo* UIPropertiesSystem::WorkingEntry(const std::string& key) {
    // The cast only takes off the const that Entry adds; uiDB itself is a mutable member.
    return const_cast<UIPropertyInfo*>(Entry(uiDB, key));
}

// An empty key stands for no selection, and the setters return early on it. A control whose own
// key is empty therefore cannot be edited through them.
const std::string& UIPropertiesSystem::CurrentKey() const {
    static const std::string kNone;
    return current_ ? current_->reference.key : kNone;
}

// Both members are refilled from the record, which throws away whatever uiDB held beyond it. Save
// has to hand uiDB over before calling this.
void UIPropertiesSystem::ReadLayouts() {
    uiDB = Database::Instance().GamePlayUIProperty();
    uiDefaultDB = Database::Instance().GamePlayUIProperty();
}

void UIPropertiesSystem::OnCreate() {
    // A second system removes itself before it touches the shared pointer or reads any layout.
    if (instance_ && instance_ != this) {
        Object().Destroy();
        return;
    }
    instance_ = this;
    // Taken before the editor raises the canvas, since closing the editor writes this order back.
    if (trafficCanvas) tempOrder = trafficCanvas->sortingOrder;
    const Vec2 screen = UiScreen::Size();
    screenRect = {0, 0, screen.x, screen.y};
    ReadLayouts();
    uiBackInfo.clear();
}

void UIPropertiesSystem::OnDestroy() {
    // A duplicate destroyed from OnCreate must not clear the pointer to the system that stays.
    if (instance_ == this) instance_ = nullptr;
}

// Defaults are captured before Load moves anything; the other way round, a reset would return to
// the stored layout instead of the control's own place.
void UIPropertiesSystem::OnStart() {
    for (const auto& [key, property] : uireference) {
        if (property && !property->isDefaultInfo) property->DefaultInfo();
    }
    Load();
}

bool UIPropertiesSystem::OfflineMode() const {
    // A preference that was never written counts as offline, because the fallback is the same
    // value it is compared with.
    return PlainPrefs().GetString(kModePreference, kOfflineMode) == kOfflineMode;
}

void UIPropertiesSystem::StartUIPropertySystem() {
    // A second call while open would record the objects below as active, since the first call has
    // shown them, and closing would then leave them on.
    if (open_) return;
    if (OfflineMode() && trafficCanvas && canvas) {
        if (const Ref<Canvas> below = canvas->Object().GetInParent<Canvas>()) {
            // One above the canvas that holds the controls, so that the traffic canvas sorts over
            // it while editing.
            trafficCanvas->sortingOrder = below->sortingOrder + 1;
        }
    }
    // Measured again because the window may have changed size since OnCreate; the on-screen tests
    // that Load runs below read this rect.
    const Vec2 screen = UiScreen::Size();
    screenRect = {0, 0, screen.x, screen.y};
    for (const auto& [key, property] : uireference) {
        if (property) Show(property->reference.uiPropertyButton, true);
    }
    for (auto& [object, wasActive] : uiAllActiveButtons) {
        if (!object) continue;
        // The state is read before the object is shown, so that closing can return to it.
        wasActive = object->IsActive();
        object->SetActive(true);
    }
    open_ = true;
    Load();
    Show(uiPropertyPanel, true);
}

// Brings one control back to what the record holds, read from uiDefaultDB because uiDB already
// carries the edits. A control without a stored entry goes back to the defaults taken by
// DefaultInfo.
void UIPropertiesSystem::RestoreStored(UIProperty& property) {
    UIPropertyReference& reference = property.reference;
    const Ref<CanvasGroup> group = reference.uiParent ? reference.uiParent->Object().Get<CanvasGroup>() : nullptr;
    const Ref<UiImage> rootImage = reference.uiParent ? reference.uiParent->Object().Get<UiImage>() : nullptr;
    const auto fadeTo = [&](float alpha) {
        if (group) {
            group->alpha = alpha;
        } else if (rootImage && rootImage->color.a != alpha) {
            property.ApplyOpacity(alpha);
        }
    };
    if (const UIPropertyInfo* stored = Entry(uiDefaultDB, reference.key)) {
        property.SetAnchoredPosition(stored->uiAnchoredPosition);
        property.SetLocalScale(stored->uiScale);
        fadeTo(stored->uiTransparentVal);
        return;
    }
    property.SetAnchoredPosition(reference.defaultParentPos);
    property.SetLocalScale(reference.defaultParentScale);
    if (group) {
        group->alpha = reference.transparentVal;
    } else {
        fadeTo(reference.defaultTransparentImage.a);
    }
    // Comes last: it returns the graphics to their captured colours and leaves a group at alpha 1.
    property.ResetTransparent();
}

void UIPropertiesSystem::StopUIPropertySystem() {
    // Only unsaved changes need undoing on screen; after Save the flag is down and the controls
    // stay where they are. The flag has to be tested before it is cleared below.
    if (isChanging) {
        for (const auto& [key, property] : uireference) {
            if (property) RestoreStored(*property);
        }
    }
    if (OfflineMode() && trafficCanvas) trafficCanvas->sortingOrder = tempOrder;
    isChanging = false;
    for (const auto& [object, wasActive] : uiAllActiveButtons) Show(object, wasActive);
    Show(uiPropertyPanel, false);
    for (const auto& [key, property] : uireference) {
        if (!property) continue;
        Show(property->reference.uiPropertyButton, false);
        Show(property->reference.borderObject, false);
    }
    // Drops unsaved edits from the working copy too, including entries that SetCurrentUI added on
    // selection. Otherwise the next opening would load them again.
    ReadLayouts();
    uiBackInfo.clear();
    isShow = false;
    // A reopened editor starts with nothing selected, so the first press selects afresh.
    current_ = nullptr;
    open_ = false;
}

// Once written, the layout is read back into both copies, so closing now keeps what was saved. The
// history is emptied, so undo does not reach behind a save.
void UIPropertiesSystem::Save() {
    Database::Instance().SetGamePlayUIProperty(uiDB);
    Database::Instance().Save(true);
    ReadLayouts();
    uiBackInfo.clear();
    isChanging = false;
}

// Returns the registered controls to their captured defaults, on screen, in their references and
// in the working copy. The record stays as it was until Save.
void UIPropertiesSystem::Reset() {
    for (const auto& [key, property] : uireference) {
        if (!property) continue;
        UIPropertyReference& reference = property->reference;
        property->SetAnchoredPosition(reference.defaultParentPos);
        property->SetLocalScale(reference.defaultParentScale);
        property->ResetTransparent();
        reference.parentPos = reference.defaultParentPos;
        reference.parentScale = reference.defaultParentScale;
        reference.transparentVal = reference.defaultTransparentImage.a;
        // Only entries that exist are changed; a control without one gets none here, and so stays
        // at its defaults after a save.
        if (UIPropertyInfo* entry = WorkingEntry(reference.key)) {
            entry->uiAnchoredPosition = reference.defaultParentPos;
            entry->uiScale = reference.defaultParentScale;
            entry->uiTransparentVal = reference.defaultTransparentImage.a;
        }
    }
    uiBackInfo.clear();
    // The screen now differs from what is stored: closing without saving has to bring the stored layout back.
    isChanging = true;
    // The sliders still show the selected control's old size and opacity until they are read
    // afresh.
    if (current_) LoadCurrentUIScaleTransparent();
}

void UIPropertiesSystem::BackProperty() {
    if (uiBackInfo.empty()) return;
    // With two or more steps the one before the last is put back, with a single step that one. Of
    // A, B, C it is B, and the two pops below then leave A.
    const UIPropertyBackInfo step = uiBackInfo.size() > 1 ? uiBackInfo[uiBackInfo.size() - 2] : uiBackInfo.front();
    const auto found = uireference.find(step.key);
    if (found != uireference.end() && found->second) {
        UIProperty& property = *found->second;
        UIPropertyReference& reference = property.reference;
        reference.parentPos = step.backPos;
        reference.parentScale = step.backScale;
        reference.transparentVal = step.backTransparentVal;
        // Keeps SetCurrentUI from recording a new step in the middle of an undo.
        saveProperty = false;
        SetCurrentUI(property);
        // Set after SetCurrentUI, which ends by switching the flag on again.
        changeSlider = false;
        // The control moves first, because SetCurrentUIPosition reads the position back from it
        // for the working entry.
        property.SetAnchoredPosition(reference.parentPos);
        SetCurrentUIPosition(property.AnchoredPosition());
        property.SetLocalScale(reference.parentScale);
        // A step undone brings back the size and opacity too, on screen and in the working layout.
        property.ApplyOpacity(reference.transparentVal);
        if (UIPropertyInfo* entry = WorkingEntry(reference.key)) {
            entry->uiScale = reference.parentScale;
            entry->uiTransparentVal = reference.transparentVal;
        }
        LoadCurrentUIScaleTransparent();
    }
    // Steps are dropped even when their control is no longer registered, so that such a step
    // cannot block the ones before it.
    uiBackInfo.pop_back();
    if (uiBackInfo.size() > 1) uiBackInfo.pop_back();
    changeSlider = true;
    saveProperty = true;
}

void UIPropertiesSystem::SetCurrentUI(UIProperty& current) {
    if (current_ && current_ != &current) Show(current_->reference.borderObject, false);
    // Has to run before current_ changes, since CurrentKey reads it; oldKey is set only while
    // nothing is selected.
    if (CurrentKey().empty()) oldKey = current.reference.key;
    current_ = &current;
    UIPropertyReference& reference = current.reference;
    // Records the state before any edit, so that the first undo has something to return to.
    // SaveProperty takes it from current_, and the caller must have filled the reference's
    // position, scale and opacity by now, as SelectUI does.
    if (uiBackInfo.empty() || reference.key != oldKey) SaveProperty(UIBackType::Position, true);
    Show(reference.borderObject, true);
    // Drawn over its neighbours, so that it shows whole while it grows over them.
    if (reference.uiParent) reference.uiParent->Object().SetSiblingIndex(std::numeric_limits<int>::max());
    auto& profile = uiDB[std::string(uiPropertyKey)];
    // A new entry starts from the control's present look. Without it, the setters would create a
    // default-built entry and fill in just the one value they change.
    if (!profile.contains(reference.key)) {
        profile[reference.key] = {reference.parentPos, reference.parentScale, reference.transparentVal, true};
    }
    LoadCurrentUIScaleTransparent();
}

// Hides the outline but keeps the selection, so the sliders still act on this control.
void UIPropertiesSystem::ClearCurrentUI() {
    if (!CurrentKey().empty()) Show(current_->reference.borderObject, false);
}

void UIPropertiesSystem::LoadCurrentUIScaleTransparent() {
    if (!current_) return;
    const UIPropertyReference& reference = current_->reference;
    // Slider values that arrive while the sliders are being set are not the player's, and the
    // setters ignore them as long as this is off.
    changeSlider = false;
    // With a default scale of 0.8 and a present one of 1.0 this gives 125. A default of zero would
    // divide by zero and reads as 100.
    const float percent = reference.defaultParentScale.x != 0
                              ? reference.parentScale.x * kPercent / reference.defaultParentScale.x
                              : kPercent;
    if (scaleSlider) scaleSlider->SetValue(percent);
    // The size SetCurrentUIScale falls back to when a larger one would leave the screen.
    tempScaleVal = percent;
    if (transparentSlider && !reference.uiTransparentImage.empty() && reference.uiTransparentImage.front()) {
        transparentSlider->SetValue(reference.uiTransparentImage.front()->color.a);
    }
    changeSlider = true;
}

// Expects the control to have been moved already: the entry takes the position from the control,
// not from the argument. No history step is added, since a drag calls this at each move and
// EndDrag records the result once.
void UIPropertiesSystem::SetCurrentUIPosition(Vec3 position) {
    if (CurrentKey().empty()) return;
    current_->reference.parentPos = position;
    UIPropertyInfo& entry = uiDB[std::string(uiPropertyKey)][CurrentKey()];
    entry.uiAnchoredPosition = current_->AnchoredPosition();
    isChanging = true;
}

void UIPropertiesSystem::SetCurrentUIColorTransparent(float alpha) {
    if (!changeSlider || CurrentKey().empty()) return;
    current_->ApplyOpacity(alpha);
    current_->reference.transparentVal = alpha;
    uiDB[std::string(uiPropertyKey)][CurrentKey()].uiTransparentVal = alpha;
    SaveProperty(UIBackType::Transparent, false);
    isChanging = true;
}

// Sets one scale for all three axes: 150 percent of a default of 0.8 gives 1.2. The size is tried
// on the control first, because the test needs its outline at the new size.
void UIPropertiesSystem::SetCurrentUIScale(float percent) {
    if (!changeSlider || CurrentKey().empty()) return;
    UIProperty& property = *current_;
    const float defaultScale = property.reference.defaultParentScale.x;
    float s = percent / kPercent * defaultScale;
    property.SetLocalScale({s, s, s});
    if (!uireference.contains(CurrentKey())) {
        tempScaleVal = percent;
    } else if (!property.UIOutSide()) {
        // Too large to stay on the screen: back to the size it had when selected.
        s = tempScaleVal / kPercent * defaultScale;
        property.SetLocalScale({s, s, s});
        // Set without notifying, or the slider would call back into this method.
        if (scaleSlider) scaleSlider->SetValueWithoutNotify(tempScaleVal);
    }
    // Here s is the scale the control ended up with, whether the wanted one or the fallback.
    property.reference.parentScale = {s, s, s};
    uiDB[std::string(uiPropertyKey)][CurrentKey()].uiScale = {s, s, s};
    SaveProperty(UIBackType::Scale, false);
    isChanging = true;
}

// Adds the selected control's state to the history, taken from its reference, so callers update
// that first. With saveProperty off it only empties newInfo.
void UIPropertiesSystem::SaveProperty(UIBackType type, bool isFirstData) {
    newInfo = {};
    if (!saveProperty) return;
    const UIPropertyReference* reference = current_ ? &current_->reference : nullptr;
    if (!reference) return;
    newInfo = {reference->key, reference->parentPos, reference->parentScale, reference->transparentVal,
               type,           isFirstData};
    int steps = 0;
    for (const UIPropertyBackInfo& step : uiBackInfo) steps += step.isFirstData ? 0 : 1;
    // Size and opacity are not compared, so the many values of one slider movement make a single
    // step, which keeps the first of them.
    const bool repeat = !uiBackInfo.empty() && uiBackInfo.back().key == newInfo.key &&
                        (uiBackInfo.back().backPos - newInfo.backPos).LengthSquared() < kSameSquaredDistance &&
                        uiBackInfo.back().uiType == type;
    // With four edits counted a fifth is still added; from five on the length stays the same and
    // the oldest step falls out. Shifted steps all count as edits from then on, selections
    // included.
    if (steps > kHistorySteps) {
        if (repeat) return;
        for (std::size_t i = 0; i + 1 < uiBackInfo.size(); ++i) {
            uiBackInfo[i] = uiBackInfo[i + 1];
            uiBackInfo[i].isFirstData = false;
        }
        uiBackInfo.back() = newInfo;
        uiBackInfo.back().isFirstData = false;
        return;
    }
    if (!repeat) uiBackInfo.push_back(newInfo);
}

// A damaged entry changes nothing that it cannot say sensibly: its control keeps its own size or opacity.
void UIPropertiesSystem::ApplyEntry(UIProperty& property, const UIPropertyInfo& entry, bool testOnScreen) {
    const std::string& key = property.reference.key;
    try {
        const Vec3 scale = entry.uiScale;
        // A default scale of 0.8 allows up to 10, one of 1.5 up to 15.
        const float largest = kLargestScale * std::max(1.0f, property.reference.defaultParentScale.x);
        // Zero and negative scales are refused as well, since the control would vanish or be
        // mirrored.
        const bool saneScale = Finite(scale) && scale.x > 0 && scale.y > 0 && scale.x <= largest && scale.y <= largest;
        property.SetAnchoredPosition(Finite(entry.uiAnchoredPosition) ? entry.uiAnchoredPosition
                                                                      : property.reference.defaultParentPos);
        if (saneScale) property.SetLocalScale(scale);
        // Tested after the scale is set, because the size decides where the corners lie.
        if (testOnScreen && !property.UIInCanvas()) property.SetAnchoredPosition(property.reference.defaultParentPos);
        if (std::isfinite(entry.uiTransparentVal))
            property.ApplyOpacity(std::clamp(entry.uiTransparentVal, 0.0f, 1.0f));
        property.isLoadSystem = true;
    } catch (const std::exception& error) {
        // The error stops at this control, and Load goes on with the next one.
        Log::Error("UIProperties'te sorun var! İtem.Key {} ({})", key, error.what());
    }
}

void UIPropertiesSystem::Load() {
    const auto profile = uiDB.find(std::string(uiPropertyKey));
    if (profile == uiDB.end()) return;
    // The on-screen test reads where the controls are drawn, so the layout has to be current.
    UiSystem::LayOut();
    for (const auto& [key, entry] : profile->second) {
        const auto found = uireference.find(key);
        // An entry may belong to a control that this scene does not have; it stays in uiDB and is
        // saved again with the rest.
        if (found == uireference.end() || !found->second) continue;
        ApplyEntry(*found->second, entry, true);
    }
}

// For a control that registers at run time. It makes no layout pass as Load does, and so leaves
// out the on-screen test that relies on one.
void UIPropertiesSystem::LoadPrefabUI(const std::string& key) {
    const auto found = uireference.find(key);
    if (found == uireference.end() || !found->second) return;
    if (const UIPropertyInfo* entry = Entry(uiDB, key)) ApplyEntry(*found->second, *entry, false);
    // Set even when there is no entry: the control then counts as loaded with its own look.
    found->second->isLoadSystem = true;
}

void UIPropertiesSystem::ResumeGame() {
    Time::SetScale(1);
}

void UIPropertiesSystem::OnUpdate() {
    // The texts are rebuilt every frame, but only while isShow is set and a control is selected.
    if (isShow && current_) RefreshInformation();
}

void UIPropertiesSystem::RefreshInformation() {
    // Read from the working copy, so the texts show unsaved edits.
    const UIPropertyInfo* entry = Entry(uiDB, CurrentKey());
    if (!entry) return;
    currentIsActive = entry->uiIsActive ? "IsActive : Active" : "IsActive : Deactive";
    currentPosition = fmt::format("Position {} --- {}", entry->uiAnchoredPosition.x, entry->uiAnchoredPosition.y);
    currentScale = fmt::format("Scale {} --- {}", entry->uiScale.x, entry->uiScale.y);
    currentName = "Name : " + CurrentKey();
}

}  // namespace dravelin
