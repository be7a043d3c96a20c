#pragma once

#include <vector>

#include "engine/ui/selectable.h"

namespace dravelin {

class ToggleGroup;

// On or off, flipped by a click. Its `graphic` (a tick, a marker) shows while it is on. In a group, at most one is on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Ref<ToggleGroup> Group() const { return group_; }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

// Keeps at most one of its toggles on; unless `allowSwitchOff`, the one that is on cannot be clicked off.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void TurnedOn(Toggle& toggle);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace dravelin
