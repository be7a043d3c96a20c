#pragma once

#include "engine/core/event.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace dravelin {

// Keeps a single-player race near the origin, where floats are fine: once the player's car is zLimit along the road,
// the whole world moves back by that much. Velocities, contacts, the smooth motion between steps and the driven
// distance carry on as if nothing happened.
class ZD_FixFloatingOrigin : public Component {
public:
    float zLimit = 1000;  // m

    // After each shift, with its offset: for whatever keeps positions of its own.
    static inline Event<Vec3> Shifted;

    void ResetBack();

private:
    void OnUpdate() override;
};

}  // namespace dravelin
