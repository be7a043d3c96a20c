#pragma once

#include "engine/scene/scene_object.h"
#include "game/account/network_connection_status.h"
#include "game/account/network_manager.h"

namespace dravelin::screens {

// The lowest version of the game whose online races the server takes, its digits without points.
inline constexpr int kLowestOnlineVersion = 100;

// The gate in front of the online buttons, with its two notices: "No Internet" ("CANNOT GO ONLINE") and "Update
// Needed", each closed by "OK" ("Notice OK").
NetworkConnectionStatus& MakeNetworkGate(SceneObject& canvas);

// On a root object of its own, kept through scene loads: the watcher and its strip "NO CONNECTION" along the top of
// every screen, shown while the game's server cannot be reached. It takes no pointer, so a race or a menu goes on
// under it.
NetworkManager& MakeNoConnectionWatcher(SceneObject& root);

}  // namespace dravelin::screens
