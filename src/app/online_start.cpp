#include "app/online_start.h"

#include <filesystem>
#include <memory>

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/data_folder.h"
#include "engine/host/moved_aside.h"
#include "engine/scene/frame_loop.h"
#include "game/online/online_connection.h"
#include "net/realtime/scene/realtime.h"
#include "server/game_server.h"
#include "server/server_files.h"
#include "server/server_store.h"

namespace dravelin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr double kLastRepliesSeconds = 0.5;
// Where a second game on this machine finds this one's server, while this one runs.
constexpr const char* kPlayerSettingsFile = "player-settings.toml";

std::unique_ptr<GameServer> builtIn;
std::string builtInKey;
bool held = false;

void PollBuiltIn() {
    if (builtIn && !held) builtIn->Poll();
}

// Its data is a copy of what the game keeps itself: damaged, it is kept aside for a look and a new one serves, rather
// than leaving the game offline for good.
std::unique_ptr<GameServer> StartBuiltIn(const GameServerOptions& options) {
    try {
        return std::make_unique<GameServer>(options);
    } catch (const ServerDataDamaged& damage) {
        const std::string aside = MoveAside(options.databasePath);
        if (aside.empty()) throw;
        Log::Warning("The built-in server's data was damaged ({}); it was moved to {}, and new data takes its place.",
                     damage.what(), aside);
        return std::make_unique<GameServer>(options);
    }
}

// A second game on this machine that names this file as its settings meets this one in the lobby.
void OfferToSecondGame(const std::string& tokenKey) {
    try {
        WritePlayerSettings(DataFolder::File(kPlayerSettingsFile), kLoopback, builtIn->Port(), tokenKey,
                            builtIn->RelayPort());
    } catch (const std::exception& error) {
        Log::Warning("No other game on this machine can join this one's server: {}", error.what());
    }
}

}  // namespace

void StartOnline(const Settings& settings) {
    OnlineConnection::Install();
    if (!settings.server.host.empty()) {
        if (settings.server.tokenKey.empty()) Log::Error("The settings name a game server but no token_key for it");
        OnlineConnection::Configure(settings.server.host, settings.server.port, settings.server.tokenKey);
        Log::Info("The game server is {} port {}", settings.server.host, settings.server.port);
    } else {
        try {
            const std::string folder = std::filesystem::path(DataFolder::File("server.db")).parent_path().string();
            const GameServerOptions options = BuiltInServerOptions(folder);
            builtIn = StartBuiltIn(options);
            builtInKey = options.tokenKey;
            OnlineConnection::Configure(kLoopback, builtIn->Port(), options.tokenKey);
            if (builtIn->RelayPort() != 0) {
                Realtime::Configure({.host = kLoopback, .port = builtIn->RelayPort(), .sharedKey = options.tokenKey});
            }
            OfferToSecondGame(options.tokenKey);
            FrameLoop::At(Phase::Network).Subscribe(PollBuiltIn);
        } catch (const std::exception& error) {
            Log::Error("The built-in game server could not start, so the game plays offline: {}", error.what());
            builtIn.reset();
            OnlineConnection::Configure("", 0, "");
        }
    }
    Application::Quitting.Subscribe([] {
        OnlineConnection::FinishAtQuit(OnlineConnection::kQuitSeconds, PollBuiltIn);
        if (builtIn) {
            builtIn->Flush(kLastRepliesSeconds);
            // Its ports die with it.
            std::error_code ignored;
            std::filesystem::remove(DataFolder::File(kPlayerSettingsFile), ignored);
        }
        builtIn.reset();
    });
}

void HoldBuiltInServer(bool hold) {
    held = hold;
}

int BuiltInRelayPort() {
    return builtIn ? builtIn->RelayPort() : 0;
}

std::string BuiltInKey() {
    return builtInKey;
}

}  // namespace dravelin
