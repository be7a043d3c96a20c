#pragma once

#include "engine/scene/component.h"

namespace dravelin {

class ZD_PlayerHandler;

// Sets the scene up for the player's car once it is there: the saved graphics settings, and lamps that light every
// layer.
class GameplayManager : public Component {
public:
    void CarSpawned(ZD_PlayerHandler& player);

protected:
    void OnCreate() override;
};

}  // namespace dravelin
