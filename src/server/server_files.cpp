/*
 * Prepares the options of a locally run game server and the TOML settings with which a player
 * reaches a server. The token key is read back from its file or made and stored there, and the
 * built-in options give that one key to both the server and its race relay. A file that cannot be
 * written ends in an exception.
 */
#include "server/server_files.h"

#include <toml++/toml.h>

#include <sstream>
#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "net/token.h"
#include "server/relay/race_relay.h"

namespace dravelin {
namespace {

constexpr std::size_t kShortestKey = 16;

}  // namespace

GameServerOptions BuiltInServerOptions(const std::string& folder) {
    GameServerOptions options;
    options.address = "127.0.0.1";
    options.port = 0;
    options.tokenKey = LoadOrMakeTokenKey(folder + "/server_key");
    options.databasePath = folder + "/server.db";
    options.relay = RaceRelayOptions(options.address, 0, options.tokenKey);
    return options;
}

std::string LoadOrMakeTokenKey(const std::string& path) {
    if (const std::optional<std::string> stored = ReadFile(path)) {
        const std::string key(Trim(*stored));
        // The length counts after trimming, so the newline written below does not matter; a
        // shorter or blank key is replaced by a new one.
        if (key.size() >= kShortestKey) return key;
    }
    const std::string key = MakeTokenKey();
    if (!WritePrivateFile(path, key + "\n")) throw std::runtime_error("the token key cannot be written to " + path);
    return key;
}

void WritePlayerSettings(const std::string& path, const std::string& host, int port, const std::string& tokenKey,
                         int realtimePort) {
    toml::table server;
    server.insert("host", host);
    server.insert("port", port);
    server.insert("token_key", tokenKey);
    toml::table root;
    root.insert("server", std::move(server));
    // Zero, the default, leaves the [realtime] table out altogether.
    if (realtimePort > 0) {
        toml::table realtime;
        realtime.insert("port", realtimePort);
        root.insert("realtime", std::move(realtime));
    }
    std::ostringstream text;
    text << "# Put this file where the game reads its settings, and keep it private: it holds the server's key.\n";
    text << root << "\n";
    if (!WritePrivateFile(path, text.str()))
        throw std::runtime_error("the settings file " + path + " cannot be written");
}

}  // namespace dravelin
