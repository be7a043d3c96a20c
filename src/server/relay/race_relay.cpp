#include "server/relay/race_relay.h"

namespace dravelin {
namespace {

// A race's player gone silent this long has left: the other sees the win, a second after that, within five seconds of
// the loss. A player's game sends thirty times a second, and the link is pinged twice a second besides.
constexpr double kRaceSilenceSeconds = 3;

}  // namespace

const std::vector<std::string>& RacePrefabFolders() {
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
    options.limits.timeoutSeconds = kRaceSilenceSeconds;
    return options;
}

}  // namespace dravelin
