// The game's end of the game server's wire, as a broken or hostile server could feed it: the game's own connection
// (socket component, connection manager and requests) talks to a fake server on loopback, which sends it the input's
// frames. Frames are parted by 0xFF bytes; one that begins with 0xFE goes as a binary frame, and a frame of 0xFD alone
// closes the websocket, after which the game must come back by itself. In text, "$JWT" stands for a token signed with
// the game's key and "$ACK" for the id of the game's oldest request that is still unanswered.
//
// Whatever came, no callback may have thrown, and afterwards the game must reconnect to a plain server, hold no
// request of the old connection and answer its greeting token.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/host/data_folder.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "fake_game_server.h"
#include "fuzz_target.h"
#include "game/account/online_requests.h"
#include "game/account/safe_date_time.h"
#include "game/online/api.h"
#include "game/online/kq_socket_manager.h"
#include "game/online/online_connection.h"
#include "game/online/player_manager.h"
#include "game/online/server_socket_component.h"
#include "net/socket_io/client.h"
#include "net/token.h"

namespace {

using namespace dravelin;

constexpr char kFrameEnd = '\xff';
constexpr char kBinary = '\xfe';
constexpr char kClose = '\xfd';
constexpr const char* kKey = "fuzz-key-9c41d0e27b6a5f83";
constexpr double kFrameSeconds = 1.0 / 60;
// The game's clock is virtual and moves only while nothing is on its way over the loopback, so that no time-out of the
// connection runs out while a busy machine is still carrying a frame. Real time bounds only a game that is stuck.
constexpr auto kPatience = std::chrono::seconds(20);
constexpr const char* kGreeting = R"(0{"sid":"fuzz","upgrades":[],"pingInterval":25000,"pingTimeout":20000})";

std::string Token() {
    Json payload(Json::Object{});
    payload.Set("sid", "fuzz");
    payload.Set("exp", static_cast<std::int64_t>(Clock::UtcNow().UnixSeconds() + 3600));
    return SignToken(payload, kKey);
}

void Replace(std::string& text, std::string_view what, const std::function<std::string()>& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        const std::string by = with();
        text.replace(at, what.size(), by);
        at += by.size();
    }
}

struct Game {
    fuzz::FakeGameServer server;
    bool wasOpen = false;

    Game() {
        const auto folder =
            std::filesystem::temp_directory_path() / ("dravelin-fuzz-client-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        DataFolder::Open(folder.string());
        OpenPreferenceStores();
        Clock::MakeVirtual(DateTime::FromFields({2026, 3, 2, 12, 0, 0}));
        Log::SetConsoleLevel(Log::Level::Error);

        OnlineConnection::Configure("127.0.0.1", server.Port(), kKey);
        OnlineConnection::Install();
        SceneObject& object = SceneObject::Create("Game Server Connection");
        object.SetActive(false);
        object.Add<ServerSocketComponent>().SetEnabled(false);
        object.Add<KQSocketManager>();
        object.SetActive(true);
        FrameLoop::RunFrame(kFrameSeconds);
    }

    socket_io::Client* Client() const {
        const Ref<ServerSocketComponent> socket = API::Socket();
        return socket ? socket->GetSocketManager() : nullptr;
    }

    // What the game asks of the server as soon as it can, each handled as the game handles it.
    void Ask() {
        API::EmitGetUserData(Request())
            .Then([](const GetDataResponse& reply) {
                try {
                    PlayerManager::HandleUserData(reply, nullptr);
                } catch (const std::exception& error) {
                    Log::Error("The server's copy of the record could not be handled: {}", error.what());
                }
            })
            .Catch([](const std::exception&) {});
        API::EmitGetLederboard().Catch([](const std::exception&) {});
        SafeDateTime::UpdateTime();
        WhoIsThisPersonRequest who;
        who.idnumber = "12345";
        API::EmitWhoIsThisPerson(who).Catch([](const std::exception&) {});
        if (OnlineRequests::changeUsername) OnlineRequests::changeUsername("Fuzzy", [](const Json&) {});
    }

    void Step() {
        server.Poll();
        const socket_io::Client* client = Client();
        const bool settled = server.Settled() && (!client || client->Settled());
        FrameLoop::RunFrame(settled ? kFrameSeconds : 0);
        client = Client();
        const bool open = client && client->IsOpen();
        if (open && !wasOpen) Ask();
        wasOpen = open;
    }

    template <class Condition>
    bool Until(Condition condition) {
        const auto end = std::chrono::steady_clock::now() + kPatience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
        }
        return true;
    }

    void AwaitConnection(std::string_view after) {
        if (!Until([&] { return server.IsOpen(); })) fuzz::Fail(std::string("the game did not reconnect ") += after);
    }

    void Feed(std::string frame) {
        if (frame.size() == 1 && frame[0] == kClose) {
            server.Close();
            const int before = server.Connections();
            if (!Until([&] { return server.Connections() > before; })) {
                fuzz::Fail("the game did not reconnect after the server closed");
            }
            return;
        }
        const bool binary = !frame.empty() && frame[0] == kBinary;
        if (binary) frame.erase(0, 1);
        Replace(frame, "$JWT", Token);
        Replace(frame, "$ACK", [&] {
            std::deque<std::int64_t>& waiting = server.Unanswered();
            if (waiting.empty()) return std::string("0");
            const std::int64_t id = waiting.front();
            waiting.pop_front();
            return std::to_string(id);
        });
        server.Send(frame, binary);
        Until([&] { return server.Sent(); });
    }

    // A ping that the game answers comes back after everything before it was read.
    void Drain() {
        if (!server.IsOpen()) return;
        const int pongs = server.Pongs();
        server.Send("2");
        Until([&] { return server.Pongs() > pongs || !server.IsOpen(); });
    }

    // A plain server's greeting on a fresh connection must be answered as always.
    void Recover() {
        const int before = server.Connections();
        server.Close();
        if (!Until([&] { return server.Connections() > before; })) fuzz::Fail("the game did not come back");
        if (API::PendingCount() != 0) fuzz::Fail("requests of a lost connection still wait for their replies");
        server.Send(kGreeting);
        server.Send("40");
        server.Send(R"(42["TEST",{"jwt":")" + Token() + R"("}])");
        if (!Until([&] { return server.Received("VERIFICATION") > 0 || !server.IsOpen(); }) || !server.IsOpen()) {
            fuzz::Fail("the game did not answer a plain server's token");
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    if (!game.server.IsOpen()) game.AwaitConnection("at the start");
    std::string_view rest = fuzz::Text(data, size);
    while (true) {
        const std::size_t end = rest.find(kFrameEnd);
        // A frame that dropped the connection leaves the rest for the next one.
        if (!game.server.IsOpen()) game.AwaitConnection("after it lost the connection");
        game.Feed(std::string(rest.substr(0, end)));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    game.Drain();
    if (CaughtCount() != 0) fuzz::Fail("a callback threw");
    game.Recover();
    if (CaughtCount() != 0) fuzz::Fail("a callback threw");
    return 0;
}
