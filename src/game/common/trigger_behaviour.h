#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace dravelin {

// When a trigger runs by itself.
enum class TriggerMethod {
    Manually = 0,  // Only when something calls Trigger.
    WhenEnabled = 1,
    AtStart = 2,
    WhenDisabled = 3,
    WhenDestroyed = 4,
};

// Runs `onTriggered` under a condition of its own, either by itself at a step of its life or when wired to a button
// or another trigger.
class TriggerBehaviour : public Component {
public:
    virtual void Trigger() = 0;

    TriggerMethod method = TriggerMethod::Manually;
    Event<> onTriggered;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TriggerAt(TriggerMethod step);
};

}  // namespace dravelin
