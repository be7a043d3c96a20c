#pragma once

#include <string>

#include "server/game_server.h"

namespace dravelin {

// The server that the game runs for itself, with its race relay: on loopback, on ports that the system picks, with its
// data and a key made at first launch in that folder.
GameServerOptions BuiltInServerOptions(const std::string& folder);

// The key in that file, or a new one written there first (mode 0600). Throws std::runtime_error when neither works.
std::string LoadOrMakeTokenKey(const std::string& path);

// The settings file that a player needs to reach this server (mode 0600): [server] host, port and token_key, and the
// race relay's [realtime] port when there is one. Throws std::runtime_error when it cannot be written.
void WritePlayerSettings(const std::string& path, const std::string& host, int port, const std::string& tokenKey,
                         int realtimePort = 0);

}  // namespace dravelin
