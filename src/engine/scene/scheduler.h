#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace dravelin {

// The routines and timed calls of all components. Each belongs to its component and ends with it.
class Scheduler {
public:
    static RoutineId Start(Component& owner, Routine routine);
    static void Stop(Component& owner, RoutineId id);
    static void StopAll(Component& owner);

    static void CallLater(Component& owner, std::string_view name, double delaySeconds, double periodSeconds,
                          bool repeating, Action action);
    static void Cancel(Component& owner, std::string_view name);
    static void CancelAll(Component& owner);
    static bool Has(const Component& owner, std::string_view name);

    // Resumes the routines waiting for that point whose wait is over.
    static void Resume(Wait::Point point);
    // Runs the timed calls that are due by the game clock.
    static void RunDueCalls();
};

}  // namespace dravelin
