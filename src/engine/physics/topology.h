#pragma once

namespace dravelin {

struct Simulation;

// Puts every collider where it belongs: in its body's shape, riding on its body, or static.
void RebuildTopology(Simulation& w);

}  // namespace dravelin
