#pragma once

#include "engine/scene/component.h"
#include "game/lobby/realtime_room.h"

namespace dravelin {

// Sends the look of the local player's car through its modification applier, and reads the opponent's: a look that
// arrives incomplete leaves the last one as it was.
class ModLookSync : public Component, public NetworkObserved {
public:
    void OnSerializeView(ModStream& stream) override;
};

}  // namespace dravelin
