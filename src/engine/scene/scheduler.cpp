#include "engine/scene/scheduler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/time.h"

namespace dravelin {
namespace {

// Timer arithmetic mixes float delays with double clocks; a call due within this much counts as due.
constexpr double kDueToleranceSeconds = 1e-6;

struct RunningRoutine {
    Ref<Component> owner;
    RoutineId id;
    Routine routine;
    long waitBegan;  // The frame in which the current wait began.
    bool over = false;
};

struct TimedCall {
    Ref<Component> owner;
    std::string name;
    double due;
    double period;
    bool repeating;
    Action action;
    bool over = false;
};

struct Schedule {
    // Owned one by one, so that an entry stays put while the lists grow under it.
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::vector<std::unique_ptr<TimedCall>> calls;
    std::uint64_t lastId = 0;
    // While a routine or a call runs, ended entries stay in place: one of them may be the one that is running.
    int depth = 0;
};

Schedule& Current() {
    // Never freed: what it holds is tracked, and the table of tracked objects may already be gone at exit.
    static Schedule& schedule = *new Schedule;
    return schedule;
}

class Busy {
public:
    Busy() { ++Current().depth; }
    ~Busy() { --Current().depth; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

template <class Entry>
void DropEnded(std::vector<std::unique_ptr<Entry>>& entries) {
    std::vector<std::unique_ptr<Entry>> ended;
    std::erase_if(entries, [&](std::unique_ptr<Entry>& entry) {
        if (!entry->over && entry->owner) return false;
        ended.push_back(std::move(entry));
        return true;
    });
    // A routine's frame is freed here, after the list is whole again: its locals' destructors may call back.
}

void Tidy() {
    Schedule& schedule = Current();
    if (schedule.depth > 0) return;
    DropEnded(schedule.routines);
    DropEnded(schedule.calls);
}

void Advance(RunningRoutine& entry) {
    {
        Busy busy;
        Guarded("routine", [&] { entry.routine.Resume(); });
    }
    entry.waitBegan = Time::FrameCount();
    if (entry.routine.Done()) entry.over = true;
}

bool IsWaitOver(RunningRoutine& entry, Wait::Point point) {
    const Wait& wait = entry.routine.CurrentWait();
    if (wait.point != point) return false;
    // A frame wait that began in this frame ends in a later one.
    if (point == Wait::Point::Frame && entry.waitBegan >= Time::FrameCount()) return false;
    if (!wait.isOver) return true;
    bool over = false;
    bool failed = true;
    Guarded("routine wait", [&] {
        over = wait.isOver();
        failed = false;
    });
    if (failed) entry.over = true;
    return over && !failed;
}

}  // namespace

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    Schedule& schedule = Current();
    owner.hasRoutines_ = true;
    const RoutineId id{++schedule.lastId};
    schedule.routines.push_back(
        std::unique_ptr<RunningRoutine>(new RunningRoutine{&owner, id, std::move(routine), Time::FrameCount()}));
    Advance(*schedule.routines.back());
    Tidy();
    return id;
}

void Scheduler::Stop(Component& owner, RoutineId id) {
    for (auto& entry : Current().routines) {
        if (entry->id == id && entry->owner.Get() == &owner) entry->over = true;
    }
    Tidy();
}

void Scheduler::StopAll(Component& owner) {
    for (auto& entry : Current().routines) {
        if (entry->owner.Get() == &owner) entry->over = true;
    }
    owner.hasRoutines_ = false;
    Tidy();
}

void Scheduler::CallLater(Component& owner, std::string_view name, double delaySeconds, double periodSeconds,
                          bool repeating, Action action) {
    Current().calls.push_back(std::unique_ptr<TimedCall>(new TimedCall{
        &owner, std::string(name), Time::Now() + delaySeconds, periodSeconds, repeating, std::move(action)}));
}

void Scheduler::Cancel(Component& owner, std::string_view name) {
    for (auto& call : Current().calls) {
        if (call->owner.Get() == &owner && call->name == name) call->over = true;
    }
    Tidy();
}

void Scheduler::CancelAll(Component& owner) {
    for (auto& call : Current().calls) {
        if (call->owner.Get() == &owner) call->over = true;
    }
    Tidy();
}

bool Scheduler::Has(const Component& owner, std::string_view name) {
    const auto& calls = Current().calls;
    return std::any_of(calls.begin(), calls.end(), [&](const auto& call) {
        return !call->over && call->owner.Get() == &owner && call->name == name;
    });
}

void Scheduler::Resume(Wait::Point point) {
    auto& routines = Current().routines;
    {
        Busy busy;
        // Routines started meanwhile wait for the next pass.
        const std::size_t count = routines.size();
        for (std::size_t index = 0; index < count; ++index) {
            RunningRoutine& entry = *routines[index];
            if (entry.over || !entry.owner) continue;
            if (IsWaitOver(entry, point)) Advance(entry);
        }
    }
    Tidy();
}

void Scheduler::RunDueCalls() {
    auto& calls = Current().calls;
    {
        Busy busy;
        const double now = Time::Now() + kDueToleranceSeconds;
        const std::size_t count = calls.size();
        for (std::size_t index = 0; index < count; ++index) {
            TimedCall& call = *calls[index];
            if (!call.owner) call.over = true;
            if (call.over || call.due > now) continue;
            if (!call.repeating) {
                // Over before it runs, so that HasCall inside it is false.
                call.over = true;
                Guarded("timed call", call.action);
                continue;
            }
            // A period shorter than the frame runs that many times; none at all means once a frame.
            while (!call.over && call.due <= now) {
                call.due = call.period > 0 ? call.due + call.period : now + kDueToleranceSeconds;
                Guarded("timed call", call.action);
            }
        }
    }
    Tidy();
}

}  // namespace dravelin
