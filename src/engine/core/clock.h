#pragma once

#include "engine/core/date_time.h"

namespace dravelin {

// The device's clocks. Tests and the pilot make them virtual; they then move only by Advance, which the frame loop
// calls for each frame.
namespace Clock {

DateTime UtcNow();
// Never jumps; for time-outs and heartbeats. Needs no frame loop.
double MonotonicSeconds();

void MakeVirtual(DateTime utcStart);
bool IsVirtual();
// Does nothing to a real clock.
void Advance(double seconds);

}  // namespace Clock
}  // namespace dravelin
