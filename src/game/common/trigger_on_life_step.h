/*
 * Each of these components ties one life callback, enable, start or disable, to an event of its
 * own. Trigger raises the same event by hand, so listeners cannot tell the two apart and may run
 * more than once.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace dravelin {

// Each runs its action at one step of its life.
class TriggerOnEnable : public Component {
public:
    void Trigger() { onTriggered.Raise(); }

    Event<> onTriggered;

protected:
    void OnEnable() override { onTriggered.Raise(); }
};

class TriggerOnStart : public Component {
public:
    void Trigger() { onTriggered.Raise(); }

    Event<> onTriggered;

protected:
    void OnStart() override { onTriggered.Raise(); }
};

class TriggerOnDisable : public Component {
public:
    void Trigger() { onTriggered.Raise(); }

    Event<> onTriggered;

protected:
    void OnDisable() override { onTriggered.Raise(); }
};

}  // namespace dravelin
