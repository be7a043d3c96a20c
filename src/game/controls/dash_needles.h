#pragma once

#include "engine/scene/component.h"
#include "vehicle/gauges.h"

namespace dravelin {

class SceneObject;

// A car model's cockpit needles say how far they turn: a reading divided by the sensitivity is the angle.
class DashBaglantiKMH : public Component {
public:
    float KMHGostergeHassasiyet = NeedleGauge::kDefaultSensitivity;
};

class DashBaglantiRPM : public Component {
public:
    float RPMGostergeHassasiyet = NeedleGauge::kDefaultSensitivity;
};

// Sets the car's cockpit needles going, where it has them; a car without them simply shows none.
void NeedleKur(SceneObject& car);

}  // namespace dravelin
