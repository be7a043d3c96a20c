#include "app/online_start.h"

#include <filesystem>
#include <memory>

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/data_folder.h"
#include "engine/scene/frame_loop.h"
#include "game/online/online_connection.h"
#include "net/realtime/scene/realtime.h"
#include "server/game_server.h"
#include "server/server_files.h"

namespace dravelin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr double kLastRepliesSeconds = 0.5;

std::unique_ptr<GameServer> builtIn;

void PollBuiltIn() {
    if (builtIn) builtIn->Poll();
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
            builtIn = std::make_unique<GameServer>(options);
            OnlineConnection::Configure(kLoopback, builtIn->Port(), options.tokenKey);
            if (builtIn->RelayPort() != 0) Realtime::Configure({kLoopback, builtIn->RelayPort(), options.tokenKey});
            FrameLoop::At(Phase::Network).Subscribe(PollBuiltIn);
        } catch (const std::exception& error) {
            Log::Error("The built-in game server could not start, so the game plays offline: {}", error.what());
            builtIn.reset();
            OnlineConnection::Configure("", 0, "");
        }
    }
    Application::Quitting.Subscribe([] {
        OnlineConnection::FinishAtQuit(OnlineConnection::kQuitSeconds, PollBuiltIn);
        if (builtIn) builtIn->Flush(kLastRepliesSeconds);
        builtIn.reset();
    });
}

}  // namespace dravelin
