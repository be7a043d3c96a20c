#pragma once

#include "app/settings.h"

namespace dravelin {

// Points the game at its server: the one the settings name, else one that the game runs inside itself on loopback,
// with its data in the data folder, polled at the network point of each frame. A built-in server that cannot start
// leaves the game playable without it.
void StartOnline(const Settings& settings);

}  // namespace dravelin
