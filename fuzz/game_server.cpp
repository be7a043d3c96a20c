// The whole game server as a stranger's client could feed it over a real websocket: the signed-token handshake, the
// requests and the connection's upkeep, on a database of its own. Frames in an input are parted by 0xFF bytes. In a
// frame, "$PROOF" stands for the answer to the server's last greeting token, signed with the key, so that an input can
// pass the handshake and reach the requests. Whatever came, the server must go on serving: afterwards a fresh
// connection must pass the handshake and have a request answered.
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "fuzz_target.h"
#include "net/socket_io/packet.h"
#include "net/token.h"
#include "server/game_server.h"
#include "wire_client.h"

namespace {

using namespace dravelin;

constexpr char kFrameEnd = '\xff';
constexpr const char* kKey = "fuzz-server-key-6d02a9c4e1";
constexpr double kStepSeconds = 0.05;

GameServerOptions Options() {
    Log::SetConsoleLevel(Log::Level::Error);
    Clock::MakeVirtual(DateTime::FromFields({2026, 3, 2, 12, 0, 0}));
    const auto path =
        std::filesystem::temp_directory_path() / ("dravelin-fuzz-game-server-" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(path);
    GameServerOptions options;
    options.tokenKey = kKey;
    options.databasePath = path.string();
    return options;
}

struct Wire {
    GameServer server{Options()};
    fuzz::WireClient client{[this] {
        Clock::Advance(kStepSeconds);
        server.Poll();
    }};

    // The greeting's token, answered: its payload with "success", signed again.
    std::string Proof() const {
        for (auto frame = client.Received().rbegin(); frame != client.Received().rend(); ++frame) {
            if (frame->rfind("42", 0) != 0) continue;
            const std::optional<socket_io::Packet> packet = socket_io::DecodePacket(std::string_view(*frame).substr(1));
            if (!packet || packet->data.AsArray()[0] != Json("TEST") || packet->data.AsArray().size() < 2) continue;
            const Json& jwt = packet->data.AsArray()[1]["jwt"];
            std::optional<Json> payload = jwt.IsText() ? VerifyToken(jwt.AsText(), kKey) : std::nullopt;
            if (!payload) continue;
            payload->Set("success", 1);
            return SignToken(*payload, kKey);
        }
        return "none";
    }

    bool Heard(std::string_view start) const {
        for (const std::string& frame : client.Received()) {
            if (frame.rfind(start, 0) == 0) return true;
        }
        return false;
    }

    void Feed(std::string frame) {
        for (std::size_t at = frame.find("$PROOF"); at != std::string::npos; at = frame.find("$PROOF", at)) {
            const std::string proof = Proof();
            frame.replace(at, 6, proof);
            at += proof.size();
        }
        client.Send(frame);
    }

    // A fresh connection, verified and answered as a player's would be.
    void Serves() {
        client.Connect(server.Port());
        if (!client.Until([&] { return Heard(R"(42["TEST")"); })) fuzz::Fail("the server did not greet");
        client.Send(R"(420["VERIFICATION",{"encrypted":")" + Proof() + R"("}])");
        if (!client.Until([&] { return Heard(R"(430[{"status":1)"); })) fuzz::Fail("the server did not verify");
        client.Send(R"(421["GET_SERVER_TIME",{"google_play_id":"fresh"}])");
        if (!client.Until([&] { return Heard("431["); })) fuzz::Fail("the server stopped answering");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Wire wire;
    wire.client.Connect(wire.server.Port());
    wire.client.Until([&] { return wire.Heard(R"(42["TEST")"); });
    std::string_view rest = fuzz::Text(data, size);
    while (!wire.client.Closed()) {
        const std::size_t end = rest.find(kFrameEnd);
        wire.Feed(std::string(rest.substr(0, end)));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    // Whatever the frames asked is answered before a ping that follows them is.
    wire.client.Pinged();
    wire.Serves();
    return 0;
}
