#pragma once

#include "game/common/singleton_behaviour.h"

namespace dravelin {

// Marks the game as started, for what must wait until a launch is truly under way.
class GameManager : public SingletonBehaviour<GameManager> {
public:
    // True from the start of the first GameManager until the application quits; destroying it changes nothing. The
    // player record makes its saves durable only meanwhile.
    static bool AppStarted();

protected:
    void OnStart() override;
};

}  // namespace dravelin
