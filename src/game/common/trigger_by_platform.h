#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace dravelin {

// Runs the action of the platform that the game runs on. `onIos` belongs to the other phone platform and never runs
// here.
class TriggerByPlatform : public Component {
public:
    void Trigger() { onAndroid.Raise(); }

    Event<> onIos;
    Event<> onAndroid;
};

}  // namespace dravelin
