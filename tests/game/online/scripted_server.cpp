/*
 * Implements a Socket.IO server that runs in the test's own process and answers as the test tells
 * it to, together with the client setup used against it. The server greets a new client with a
 * token, records incoming events and acknowledges those that ask for it. It is polled from the
 * frame loop's network phase, so nothing moves unless frames run. RunUntilSocket and
 * RunSocketSeconds run those frames in real time, with short pauses for the sockets.
 */
#include "scripted_server.h"

#include <chrono>
#include <thread>

#include "engine/core/clock.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "game/common/game_event.h"
#include "game/online/jwt_encoder.h"
#include "game/online/kq_socket_manager.h"
#include "game/online/online_connection.h"
#include "game/online/server_socket_component.h"
#include "net/token.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

constexpr auto kSocketMoment = std::chrono::microseconds(300);

// Unpadded Base64 in the URL alphabet. Six bits are taken out as soon as they are there, and a
// rest is filled with zeros: the single byte "M" (77) gives 19 and then 16, so "TQ". Old bits
// shifted out of value at the top do no harm, as only the lowest ones are read.
std::string Base64Url(std::string_view bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    unsigned value = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        value = (value << 8) | byte;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += kDigits[(value >> bits) & 63];
        }
    }
    if (bits > 0) out += kDigits[(value << (6 - bits)) & 63];
    return out;
}

}  // namespace

ScriptedServer::ScriptedServer() {
    // Called anew for each client that connects, so a test can replace it to change the greeting,
    // and a reconnecting client gets a token with a fresh expiry.
    greeting = [this] { return Token(); };
    socket_io::ServerHandlers handlers;
    handlers.opened = [this](socket_io::ConnectionId id) {
        connection = id;
        Json argument(Json::Object{});
        argument.Set("jwt", greeting());
        server->Emit(id, "TEST", std::move(argument));
    };
    handlers.closed = [this](socket_io::ConnectionId id) {
        // Clears only the connection that closed: if a newer client has already taken its place,
        // the late close of the old one must not cut off Push.
        if (connection == id) connection.reset();
    };
    handlers.event = [this](socket_io::ConnectionId id, const std::string& event, const Json::Array& arguments,
                            std::optional<std::int64_t> ackId) {
        const Json argument = arguments.empty() ? Json() : arguments.front();
        // Recorded before the acknowledgement is considered, so events that want no reply are
        // counted too.
        received.emplace_back(event, argument);
        if (!ackId) return;
        std::optional<Json> reply = Json::Parse(R"({"status":1})");
        // An entry in answers replaces the default reply completely. If it returns nullopt,
        // nothing is acknowledged and the client's request stays open.
        if (const auto answer = answers.find(event); answer != answers.end()) reply = answer->second(argument);
        if (reply) server->Ack(id, *ackId, std::move(*reply));
    };
    server.emplace(socket_io::ServerOptions{}, std::move(handlers));
    answers["GET_SERVER_TIME"] = [](const Json&) {
        Json reply = Json::Parse(R"({"status":1})");
        reply.Set("time", Clock::UtcNow().ToIso());
        return reply;
    };
    FrameLoop::At(Phase::Network).Subscribe(&owner_, [this] { server->Poll(); });
}

ScriptedServer::~ScriptedServer() = default;

std::string ScriptedServer::Token(const std::string& key, std::string_view algorithm) const {
    Json payload(Json::Object{});
    payload.Set("sid", "greeting");
    payload.Set("exp", static_cast<std::int64_t>(Clock::UtcNow().UnixSeconds() + 3600));
    // Any other algorithm gives an unsigned token: the header names the algorithm, and the text
    // ends in a dot with an empty signature after it.
    if (algorithm == "HS512") return SignToken(payload, key);
    Json header(Json::Object{});
    header.Set("alg", algorithm);
    header.Set("typ", "JWT");
    return Base64Url(header.Dump()) + "." + Base64Url(payload.Dump()) + ".";
}

void ScriptedServer::Push(std::string_view event, Json argument) {
    // Without a connected client the event is dropped silently, so tests wait for the handshake
    // before they push.
    if (connection) server->Emit(*connection, event, std::move(argument));
}

int ScriptedServer::Count(std::string_view event) const {
    int count = 0;
    for (const auto& [name, argument] : received) count += name == event;
    return count;
}

// Searches from the newest event back and returns a shared null value if there is none. Otherwise
// the reference points into received, so it must not be used after that list has been cleared.
const Json& ScriptedServer::Last(std::string_view event) const {
    static const Json kNone;
    for (auto at = received.rbegin(); at != received.rend(); ++at) {
        if (at->first == event) return at->second;
    }
    return kNone;
}

Connection::Connection(int port, const std::string& key) {
    OnlineConnection::Configure("127.0.0.1", port, key);
    OnlineConnection::Install();
    connected = std::make_shared<GameEvent>();
    SceneObject& object = SceneObject::Create("Game Server Connection");
    object.SetActive(false);  // Wired first, as a recipe does.
    object.Add<ServerSocketComponent>().SetEnabled(false);
    manager = Ref<KQSocketManager>(&object.Add<KQSocketManager>());
    manager->onConnectedToSocketServer = connected;
    GameEventListener& listener = object.Add<GameEventListener>();
    listener.Event = connected;
    // The callback holds this, so a Connection must stay where it was built; tests keep it behind
    // a unique_ptr.
    listener.Response = [this] { ++connectedRaised; };
    object.SetActive(true);
    RunFrames(1);
}

bool RunUntilSocket(const std::function<bool()>& condition, double seconds) {
    return RunUntil(
        [&] {
            // Pauses once per check, which gives the sockets time to deliver and keeps the loop
            // from spinning at full speed.
            std::this_thread::sleep_for(kSocketMoment);
            return condition();
        },
        seconds);
}

void RunSocketSeconds(double seconds) {
    const double end = Clock::MonotonicSeconds() + seconds;
    // The limit is a second longer than the wanted time, so it is the condition and not the
    // timeout that ends the run.
    RunUntilSocket([&] { return Clock::MonotonicSeconds() >= end; }, seconds + 1);
}

}  // namespace dravelin::test
