/*
 * Drives one frame from input to destruction: it advances the clocks, raises the phase events,
 * runs the components' steps and resumes the routines, in the order that RunFrame spells out.
 * Components arrive through QueueStart, wait for RunStartSteps and then sit in the step lists
 * until RunStep drops them. The notifications go through the registry instead, because a created
 * component need not have started.
 */
#include "engine/scene/frame_loop.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/destruction.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/steps.h"

namespace dravelin {
namespace {

struct Loop {
    std::array<Event<>, static_cast<std::size_t>(Phase::Count)> phases;
    std::vector<Ref<Component>> starting;
    // The started components, in the order they started.
    std::array<std::vector<Ref<Component>>, static_cast<std::size_t>(Step::Count)> steps;
};

Loop& Current() {
    static Loop loop;
    return loop;
}

void Raise(Phase phase) {
    FrameLoop::At(phase).Raise();
}

// Every component that has been created, on an active object.
template <class Tell>
void TellAll(const Tell& tell) {
    // Copied into references before anyone is told: if one listener's handler frees another
    // component, its entry turns null and is skipped.
    std::vector<Ref<Component>> listeners;
    for (Component* component : ComponentRegistry::Find(
             typeid(Component), [](const Component*) { return true; }, Search::ActiveOnly)) {
        listeners.push_back(component);
    }
    for (const Ref<Component>& listener : listeners) {
        if (listener) tell(*listener);
    }
}

}  // namespace

Event<>& FrameLoop::At(Phase phase) {
    return Current().phases.at(static_cast<std::size_t>(phase));
}

void FrameLoop::RunFrame(double realSeconds) {
    Clock::Advance(realSeconds);
    Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    Raise(Phase::Input);
    Raise(Phase::Network);
    RunStartSteps();
    Raise(Phase::BeforePhysics);
    // A frame may hold no physics step or several. Start steps have run by now, so a component has
    // had OnStart before its first OnPhysicsStep.
    while (Time::BeginPhysicsStep()) {
        RunStep(static_cast<int>(Step::Physics), &Component::OnPhysicsStep, "OnPhysicsStep");
        Raise(Phase::Simulate);
        Scheduler::Resume(Wait::Point::PhysicsStep);
        Time::EndPhysicsStep();
    }
    Raise(Phase::AfterPhysics);
    Raise(Phase::Pointer);
    RunStep(static_cast<int>(Step::Update), &Component::OnUpdate, "OnUpdate");
    // Timed calls and then waiting routines run between the two updates, so OnLateUpdate sees what
    // they changed.
    Scheduler::RunDueCalls();
    Scheduler::Resume(Wait::Point::Frame);
    RunStep(static_cast<int>(Step::LateUpdate), &Component::OnLateUpdate, "OnLateUpdate");
    Raise(Phase::Present);
    Raise(Phase::Draw);
    Scheduler::Resume(Wait::Point::EndOfFrame);
    // Comes after drawing and the end-of-frame routines, so an object doomed during the frame is
    // still there for both.
    Destruction::RunQueued();
    Scenes::AdvanceLoads();
    // What the new scenes' creation steps destroyed (a second copy of a manager, say) is gone by the next frame too.
    Destruction::RunQueued();
}

void FrameLoop::NotifyPause(bool paused) {
    TellAll([paused](Component& component) {
        if (component.created_) Guarded("OnApplicationPause", [&] { component.OnApplicationPause(paused); });
    });
}

void FrameLoop::NotifyFocus(bool focused) {
    TellAll([focused](Component& component) {
        if (component.created_) Guarded("OnApplicationFocus", [&] { component.OnApplicationFocus(focused); });
    });
}

void FrameLoop::NotifyQuit() {
    TellAll([](Component& component) {
        if (component.created_) Guarded("OnApplicationQuit", [&] { component.OnApplicationQuit(); });
    });
}

void FrameLoop::DestroyEverything() {
    Scenes::RemoveAll();
    // Emptied last, since steps that run during the removal may still queue a start.
    Current().starting.clear();
}

// The same component can be queued twice, when it is switched off and on before it starts;
// RunStartSteps passes over the second entry because started_ is set.
void FrameLoop::QueueStart(Component& component) {
    Current().starting.push_back(&component);
}

void FrameLoop::RunStartSteps() {
    Loop& loop = Current();
    // Start steps may bring more components to life; they start in this frame too.
    while (!loop.starting.empty()) {
        std::vector<Component*> batch;
        // The exchange leaves an empty queue behind, so start steps can add to it while this batch
        // is being handled.
        for (const Ref<Component>& component : std::exchange(loop.starting, {})) {
            if (component) batch.push_back(component);
        }
        // Construction order decides, not the order of enabling: serials 7, 3 and 5 start as 3, 5,
        // 7. This holds within one batch; components queued by a start step come in the next.
        std::sort(batch.begin(), batch.end(),
                  [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
        std::vector<Ref<Component>> ready(batch.begin(), batch.end());
        for (const Ref<Component>& component : ready) {
            // One that is not running is dropped here, not kept. RefreshRunning queues it again
            // when it next begins to run, because started_ is still false.
            if (!component || component->started_ || !component->running_ || component->IsDoomed()) continue;
            component->started_ = true;
            // It joins every list, whether or not its class has that step; the unused ones fall
            // away after their first call.
            for (auto& list : loop.steps) list.push_back(component);
            Guarded("OnStart", [&] { component->OnStart(); });
        }
    }
}

void FrameLoop::RunStep(int step, void (Component::*call)(), const char* name) {
    auto& list = Current().steps.at(static_cast<std::size_t>(step));
    const auto unused = BitOf(static_cast<Step>(step));
    bool shrinks = false;
    // Components start only between steps, so the list keeps its length while it is walked.
    for (const Ref<Component>& entry : list) {
        Component* component = entry;
        if (!component || (component->unusedSteps_ & unused)) {
            shrinks = true;
            continue;
        }
        // A component that is switched off keeps its place in the list, and so its order, for when
        // it runs again.
        if (!component->running_ || component->IsDoomed()) continue;
        Guarded(name, [&] { (component->*call)(); });
        // The default step sets its bit during the call, so the component is dropped right after
        // this walk.
        shrinks |= (component->unusedSteps_ & unused) != 0;
    }
    if (shrinks) {
        std::erase_if(list, [unused](const Ref<Component>& entry) {
            const Component* component = entry;
            return !component || (component->unusedSteps_ & unused);
        });
    }
}

}  // namespace dravelin
