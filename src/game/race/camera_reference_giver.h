#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace dravelin {

// Tells the car simulation which camera shows the player's car: the scene's main camera, at once when there is one,
// else after ten frames, by when the scene has made it.
class CameraReferenceGiver : public Component {
public:
    static constexpr int kFramesToWait = 10;

    Routine GiveReferenceSlowly();

protected:
    void OnEnable() override;
};

}  // namespace dravelin
