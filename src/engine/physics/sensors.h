#pragma once

#include <vector>

namespace dravelin {

class Collider;
struct Simulation;

// A sensor and a solid part of a body that it overlaps.
struct Sensed {
    Collider* sensor;
    Collider* other;
};

// What each sensor overlaps where the bodies stand now, just before a step, which is where the library's world
// finds the overlaps of the other triggers.
std::vector<Sensed> Sense(const Simulation& w);

}  // namespace dravelin
