#pragma once

#include <string>
#include <vector>

#include "server/relay/relay.h"

namespace dravelin {

// What a race room may make and load: the cars of the players and of the traffic, and the highways.
const std::vector<std::string>& RacePrefabFolders();
const std::vector<std::string>& RaceScenes();

// The relay as the game's servers run it, on the same address as the game server.
RelayOptions RaceRelayOptions(const std::string& address, int port, const std::string& sharedKey);

}  // namespace dravelin
