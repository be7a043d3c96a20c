#pragma once

#include <span>

#include "engine/scene/component.h"

namespace dravelin {

struct InvokeSystem {
    // Stops each routine of the list on that component and clears its entry; empty entries are skipped.
    static void CheckAndStopRoutines(Component& component, std::span<RoutineId> routines) {
        for (RoutineId& routine : routines) {
            if (routine == RoutineId{}) continue;
            component.StopRoutine(routine);
            routine = RoutineId{};
        }
    }
};

}  // namespace dravelin
