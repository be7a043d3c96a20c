#pragma once

#include "engine/scene/scene_object.h"
#include "game/online/player_manager.h"

namespace dravelin::screens {

// The game server's verdicts on the account, over every screen and kept through scene loads with the connection: a
// ban, a reset of the progress, and the end of a timed ban. Each closes with "OK" ("Notice OK").
void MakeAccountNotices(SceneObject& root, PlayerManager& players);

}  // namespace dravelin::screens
