#pragma once

#include "engine/scene/component.h"

namespace dravelin {

// Turns its object round and round, as a busy sign does; real time.
class Spinner : public Component {
public:
    float degreesPerSecond = -300;  // Clockwise.

private:
    void OnUpdate() override;
};

}  // namespace dravelin
