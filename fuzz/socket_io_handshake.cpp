// The game server's door, as anything that reaches its port could knock: any bytes on a fresh TCP connection, as the
// HTTP request that should ask for the websocket and, after a 0xFF byte, what follows once the server has answered
// (frames of any framing, or none). The server may refuse or drop the connection, but once the stranger has hung up it
// holds no connection of theirs, and a proper client is still greeted and answered.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "fuzz_target.h"
#include "net/socket_io/server.h"
#include "wire_client.h"

namespace {

using namespace dravelin;
using Steady = std::chrono::steady_clock;

// How long the server has to answer the stranger, and then to let go of them, in real time.
constexpr auto kAnswerTime = std::chrono::milliseconds(20);
constexpr auto kLongestKnock = std::chrono::milliseconds(200);
// Parts the request from what follows it; an HTTP request cannot hold it.
constexpr char kPartEnd = '\xff';
constexpr auto kLetGoTime = std::chrono::seconds(5);
constexpr double kPollSeconds = 0.001;

struct Door {
    Door() : client([this] { server->Poll(); }) {
        Log::SetConsoleLevel(Log::Level::Error);
        socket_io::ServerHandlers handlers;
        handlers.event = [this](socket_io::ConnectionId id, const std::string&, const Json::Array& arguments,
                                std::optional<std::int64_t> ackId) {
            if (ackId) server->Ack(id, *ackId, arguments.empty() ? Json() : arguments.front());
        };
        server.emplace(socket_io::ServerOptions{}, std::move(handlers));
    }

    // A raw connection that sends the request, and the rest once the server has answered (a websocket client waits
    // for the upgrade before it sends a frame), reads what comes back for a moment, and hangs up.
    void Knock(std::string_view request, std::string_view rest) {
        const int stranger = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(server->Port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(stranger, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            fuzz::Fail("the server took no connection");
        }
        const auto started = Steady::now();
        auto until = started + kAnswerTime;
        bool answered = false;
        while (Steady::now() < until) {
            server->Poll(kPollSeconds);
            std::string_view& sending = answered ? rest : request;
            if (!sending.empty()) {
                const ssize_t wrote = send(stranger, sending.data(), sending.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
                if (wrote > 0) sending.remove_prefix(static_cast<std::size_t>(wrote));
            }
            char answer[4096];
            pollfd ready{stranger, POLLIN, 0};
            if (::poll(&ready, 1, 0) <= 0) continue;
            const ssize_t got = recv(stranger, answer, sizeof answer, MSG_DONTWAIT);
            if (got <= 0) break;
            // The server talks: give it as long again, within reason.
            answered = true;
            until = std::min(Steady::now() + kAnswerTime, started + kLongestKnock);
        }
        close(stranger);
    }

    bool Answers() {
        if (client.Closed()) client.Connect(server->Port());
        return client.Pinged();
    }

    std::optional<socket_io::Server> server;
    fuzz::WireClient client;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Door door;
    if (!door.Answers()) fuzz::Fail("the server did not answer before the stranger came");
    const std::size_t before = door.server->ConnectionCount();
    const std::string_view input = fuzz::Text(data, size);
    const std::size_t end = input.find(kPartEnd);
    door.Knock(input.substr(0, end), end == std::string_view::npos ? std::string_view() : input.substr(end + 1));
    const auto until = Steady::now() + kLetGoTime;
    while (door.server->ConnectionCount() > before && Steady::now() < until) door.server->Poll(kPollSeconds);
    if (door.server->ConnectionCount() > before) fuzz::Fail("the server kept a connection that its client hung up");
    if (!door.Answers()) fuzz::Fail("the server stopped answering after a stranger knocked");
    return 0;
}
