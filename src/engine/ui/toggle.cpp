/*
 * Holds an on or off state, shown by enabling a graphic, and lets a group switch the others off
 * when one comes on. Clicks and setters meet in Set, which stores the state, tells the group,
 * updates the graphic and notifies last.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace dravelin {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) group_->Unregister(*this);
    group_ = group;
    if (group_) {
        group_->Register(*this);
        if (isOn_) group_->TurnedOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData& /*event*/) {
    if (!IsRunning() || !IsInteractable()) return;
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnStart() {
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (group_) group_->Unregister(*this);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) {
        ShowGraphic();
        return;
    }
    isOn_ = on;
    // The others go off, and tell their listeners, before this one's listeners hear; they do so
    // even when this one changes without notifying.
    if (on && group_) group_->TurnedOn(*this);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetEnabled(isOn_);
}

void ToggleGroup::Register(Toggle& toggle) {
    toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& entry) { return !entry || entry.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& on) {
    // A copy, as listeners run by SetIsOn may add or remove toggles during the loop.
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const Ref<Toggle>& toggle : toggles) {
        if (toggle && toggle.Get() != &on) toggle->SetIsOn(false);
    }
}

}  // namespace dravelin
