#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace dravelin {

class SceneObject;

// Names a running routine; the default names none.
enum class RoutineId : std::uint64_t {};

// A piece of behaviour on a scene object. A recipe constructs it and fills in its public fields; the steps follow:
//
//   OnCreate   once, when its object is first active, even if the component is disabled. When a tree or a scene comes
//              to life, all its creation steps run before any of its OnEnable steps.
//   OnEnable   whenever it begins to run (enabled, on an active object); OnDisable whenever that ends.
//   OnStart    once, before its first update or physics step.
//   OnDestroy  only if it was created.
//
// The constructor cannot reach Object() yet.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and on an object that is active in the scene.
    bool IsRunning() const { return running_; }

    // Removes this component alone, at the end of the frame.
    void Destroy();

    // Runs up to its first wait at once. It ends with the component, or when the object becomes inactive; on an
    // inactive object it does not start.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Timed calls count game time, go on while the component is not running, and end with it.
    void CallLater(std::string_view name, float delaySeconds, Action action);
    void CallRepeating(std::string_view name, float delaySeconds, float periodSeconds, Action action);
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool HasCall(std::string_view name) const;

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // See SceneObject::SendMessage.
    virtual void OnMessage(std::string_view /*name*/) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class ComponentRegistry;
    friend class Destruction;
    friend class FrameLoop;
    friend class SceneObject;
    friend class Scheduler;

    // Override these freely. They are private because the defaults take the component off the step's list.
    virtual void OnPhysicsStep();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    void EnsureCreated();
    void RefreshRunning();
    void Finish();
    bool IsDoomed() const;

    SceneObject* object_ = nullptr;
    std::uint64_t serial_ = 0;  // Order of construction.
    std::uint8_t unusedSteps_ = 0;
    bool enabled_ = true;
    bool running_ = false;
    bool created_ = false;
    bool started_ = false;
    bool doomed_ = false;
    bool finished_ = false;
    bool hasRoutines_ = false;
};

}  // namespace dravelin
