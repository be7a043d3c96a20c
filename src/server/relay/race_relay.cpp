/*
 * Fills the relay's options with what a race allows; the limits keep their defaults.
 */
#include "server/relay/race_relay.h"

namespace dravelin {

const std::vector<std::string>& RacePrefabFolders() {
    // Each folder ends in a slash because the relay compares prefixes; without it, a folder whose
    // name only begins alike would match too.
    static const std::vector<std::string> folders = {"Plexo Player Vehicles/", "Plexo Traffic Vehicles/"};
    return folders;
}

const std::vector<std::string>& RaceScenes() {
    static const std::vector<std::string> scenes = {"HighwaySunny", "HighwayNight", "HighwayRainy"};
    return scenes;
}

RelayOptions RaceRelayOptions(const std::string& address, int port, const std::string& sharedKey) {
    RelayOptions options;
    options.address = address;
    options.port = port;
    options.sharedKey = sharedKey;
    options.prefabFolders = RacePrefabFolders();
    options.scenes = RaceScenes();
    return options;
}

}  // namespace dravelin
