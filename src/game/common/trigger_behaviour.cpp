/*
 * Four life steps each report to TriggerAt, which calls the subclass's Trigger when `method` names
 * that step. Manually matches none of them.
 */
#include "game/common/trigger_behaviour.h"

namespace dravelin {

void TriggerBehaviour::OnEnable() {
    TriggerAt(TriggerMethod::WhenEnabled);
}

void TriggerBehaviour::OnStart() {
    TriggerAt(TriggerMethod::AtStart);
}

void TriggerBehaviour::OnDisable() {
    TriggerAt(TriggerMethod::WhenDisabled);
}

void TriggerBehaviour::OnDestroy() {
    TriggerAt(TriggerMethod::WhenDestroyed);
}

void TriggerBehaviour::TriggerAt(TriggerMethod step) {
    if (method == step) Trigger();
}

}  // namespace dravelin
