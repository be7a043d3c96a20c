#include "engine/core/clock.h"

#include <chrono>

namespace dravelin {
namespace {

struct VirtualClock {
    bool on = false;
    DateTime utc;
    double monotonic = 0;
};

VirtualClock virtualClock;

}  // namespace

namespace Clock {

DateTime UtcNow() {
    if (virtualClock.on) return virtualClock.utc;
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch());
    return DateTime::FromUnixSeconds(static_cast<double>(sinceEpoch.count()) / 1e6);
}

// A virtual clock keeps its monotonic time too, so that time-outs and heartbeats follow the frames that pass.
double MonotonicSeconds() {
    if (virtualClock.on) return virtualClock.monotonic;
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void MakeVirtual(DateTime utcStart) {
    virtualClock.on = true;
    virtualClock.utc = utcStart.ToUtc();
}

bool IsVirtual() {
    return virtualClock.on;
}

void Advance(double seconds) {
    if (!virtualClock.on || !(seconds > 0)) return;
    virtualClock.utc = virtualClock.utc.AddSeconds(seconds);
    virtualClock.monotonic += seconds;
}

}  // namespace Clock
}  // namespace dravelin
