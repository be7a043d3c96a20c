#pragma once

namespace dravelin {

// Tells the race how to find the traffic: which car a collider belongs to, every car, the lanes and a car's lane.
void LinkTrafficToRace();

}  // namespace dravelin
