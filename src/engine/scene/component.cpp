/*
 * Keeps a component's life in a few flags and turns their changes into the create, enable, disable
 * and destroy steps. RefreshRunning derives the running state from the other flags, so a caller
 * changes its flag first and then calls it. Routines and timed calls go to the Scheduler, first
 * starts to the FrameLoop and removal to Destruction.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/core/guard.h"
#include "engine/scene/destruction.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/steps.h"

namespace dravelin {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshRunning();
}

void Component::Destroy() {
    if (doomed_ || finished_) return;
    doomed_ = true;
    Destruction::Queue(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (finished_ || !object_ || !object_->IsActive()) return {};
    return Scheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (hasRoutines_) Scheduler::Stop(*this, id);
}

void Component::StopAllRoutines() {
    if (hasRoutines_) Scheduler::StopAll(*this);
}

void Component::CallLater(std::string_view name, float delaySeconds, Action action) {
    if (!finished_) Scheduler::CallLater(*this, name, delaySeconds, 0, false, std::move(action));
}

void Component::CallRepeating(std::string_view name, float delaySeconds, float periodSeconds, Action action) {
    if (!finished_) Scheduler::CallLater(*this, name, delaySeconds, periodSeconds, true, std::move(action));
}

void Component::CancelCalls(std::string_view name) {
    Scheduler::Cancel(*this, name);
}

void Component::CancelAllCalls() {
    Scheduler::CancelAll(*this);
}

bool Component::HasCall(std::string_view name) const {
    return Scheduler::Has(*this, name);
}

// Reached when a class leaves the step as it is. The bit makes FrameLoop::RunStep take the
// component off that step's list after this one call.
void Component::OnPhysicsStep() {
    unusedSteps_ |= BitOf(Step::Physics);
}

void Component::OnUpdate() {
    unusedSteps_ |= BitOf(Step::Update);
}

void Component::OnLateUpdate() {
    unusedSteps_ |= BitOf(Step::LateUpdate);
}

void Component::EnsureCreated() {
    if (created_ || finished_ || !object_->IsActive()) return;
    // Set before the step runs, so that an OnCreate that switches its own object off and on does
    // not run a second time.
    created_ = true;
    Guarded("OnCreate", [this] { OnCreate(); });
}

void Component::RefreshRunning() {
    const bool running = enabled_ && created_ && !finished_ && object_->IsActive();
    if (running == running_) return;
    // Stored before the step too: an OnEnable that calls SetEnabled(false) comes back here, finds
    // a change and gets its OnDisable.
    running_ = running;
    if (running) {
        if (!started_) FrameLoop::QueueStart(*this);
        Guarded("OnEnable", [this] { OnEnable(); });
    } else {
        Guarded("OnDisable", [this] { OnDisable(); });
    }
}

void Component::Finish() {
    finished_ = true;
    // With finished_ set this can only switch the component off, so OnDisable comes before
    // OnDestroy.
    RefreshRunning();
    StopAllRoutines();
    CancelAllCalls();
    // Cleared, so that a second call does not repeat the destruction step.
    if (std::exchange(created_, false)) Guarded("OnDestroy", [this] { OnDestroy(); });
}

bool Component::IsDoomed() const {
    return doomed_ || object_->IsDoomed();
}

}  // namespace dravelin
