#pragma once

#include <string>

#include "app/settings.h"

namespace dravelin {

// Points the game at its server: the one the settings name, else one that the game runs inside itself on loopback,
// with its data in the data folder, polled at the network point of each frame. A built-in server that cannot start
// leaves the game playable without it.
void StartOnline(const Settings& settings);

// While held, the built-in server is not polled: its connections stay open and nothing is answered, as a server that
// stalls or a link that drops everything would leave them. The random player holds it now and then.
void HoldBuiltInServer(bool held);

// The race relay of the server that the game runs itself: its port (0 when there is none) and its key, a secret.
int BuiltInRelayPort();
std::string BuiltInKey();

}  // namespace dravelin
