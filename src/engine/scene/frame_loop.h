#pragma once

#include "engine/core/event.h"

namespace dravelin {

class Component;

// The points of a frame at which the engine's systems do their work, in the order they come.
enum class Phase {
    Input,
    Network,
    // The start steps of new components run here.
    BeforePhysics,  // Once a frame, whether a step is due or not.
    Simulate,       // Each physics step: after the components' step, before the routines that wait for it.
    AfterPhysics,   // Once a frame.
    Pointer,
    // Updates, timed calls, routines and late updates run here.
    Present,  // Every pose is final: layout, sound positions.
    Draw,
    // End-of-frame routines, destruction and scene loads run here.
    Count,
};

class FrameLoop {
public:
    static Event<>& At(Phase phase);

    // One whole frame that stands for that much real time.
    static void RunFrame(double realSeconds);

    // Told to every created component on an active object.
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    // Destroys every object, also those that survive scene loads.
    static void DestroyEverything();

private:
    friend class Component;

    static void QueueStart(Component& component);
    static void RunStartSteps();
    static void RunStep(int step, void (Component::*call)(), const char* name);
};

}  // namespace dravelin
