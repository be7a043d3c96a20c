#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "net/socket_io/server.h"

namespace dravelin {

class KQSocketManager;
class GameEvent;

namespace test {

inline constexpr const char* kScriptKey = "scripted-key-4b1e9d0c7a22f310";

// A server that greets with a token under its key and answers each event as the test scripts it; what a test does not
// script is answered with success. Polled at the network point of each frame.
class ScriptedServer {
public:
    using Answer = std::function<std::optional<Json>(const Json& argument)>;

    ScriptedServer();
    ~ScriptedServer();

    int Port() const { return server->Port(); }
    // The token that the server sends: signed with `key` (and "none" for no signature at all).
    std::string Token(const std::string& key = kScriptKey, std::string_view algorithm = "HS512") const;
    void Push(std::string_view event, Json argument);
    int Count(std::string_view event) const;
    const Json& Last(std::string_view event) const;

    std::optional<socket_io::Server> server;
    std::map<std::string, Answer> answers;
    std::vector<std::pair<std::string, Json>> received;
    std::optional<socket_io::ConnectionId> connection;
    // What the greeting carries.
    std::function<std::string()> greeting;

private:
    Tracked owner_;
};

// The connection as the game makes it, pointed at a port, with its connected event counted. Frames run with a moment
// for real sockets between them.
struct Connection {
    explicit Connection(int port, const std::string& key = kScriptKey);

    Ref<KQSocketManager> manager;
    std::shared_ptr<GameEvent> connected;
    int connectedRaised = 0;
};

bool RunUntilSocket(const std::function<bool()>& condition, double seconds = 20);
void RunSocketSeconds(double seconds);

}  // namespace test
}  // namespace dravelin
