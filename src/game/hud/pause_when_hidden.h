#pragma once

#include "engine/scene/component.h"

namespace dravelin {

// A race that the player can no longer see waits for them: minimising the game pauses a run that is going, and the
// pause menu is what they find when they come back.
class PauseWhenHidden : public Component {
protected:
    void OnApplicationPause(bool paused) override;
};

}  // namespace dravelin
