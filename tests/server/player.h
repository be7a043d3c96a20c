#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/json.h"
#include "net/socket_io/client.h"

namespace dravelin {
// Failures show JSON as its text.
inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.Dump();
}
}  // namespace dravelin

namespace dravelin::test {

// Polls whatever the test runs (servers, players) between frames, giving real sockets a moment each time.
bool Await(const std::function<bool()>& condition, double seconds = 10);
// Lets that much virtual time pass, polling all along.
void Pass(double seconds);
// Everything that Await polls, until it is removed.
int AddPoll(std::function<void()> poll);
void RemovePoll(int id);

// The fields of a SET_USER that uploads `record` as the save of that number.
inline Json Upload(const std::string& record, int saveNumber) {
    Json fields(Json::Object{});
    fields.Set("game_data", record);
    fields.Set("save_number", saveNumber);
    return fields;
}

// A player's connection as the game makes it: it answers the server's tokens as the handshake asks.
class Player {
public:
    Player(int port, std::string key, std::string accountId);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Connects and waits for the verification; false when it did not come.
    bool Join();
    // The reply, or nothing when none came in time.
    std::optional<Json> Ask(std::string_view event, Json fields = Json(Json::Object{}));
    // The request's fields with the identity block that the game adds.
    Json WithIdentity(Json fields) const;
    // Answers a token as the game does: verified, "success" added, signed again.
    void AnswerToken(const std::string& token);

    socket_io::Client client;
    std::string key;
    std::string accountId;
    bool answerTokens = true;
    bool verified = false;
    std::string lastToken;
    int tokensHeard = 0;

private:
    int poll_ = 0;
};

}  // namespace dravelin::test

#include <memory>

#include "server/game_server.h"

namespace dravelin::test {

inline constexpr const char* kTestKey = "test-key-0123456789abcdef";

// The game server on loopback, on a port that the system picks, with its data in the test's folder.
class ServerUnderTest {
public:
    explicit ServerUnderTest(GameServerOptions options = {});
    ~ServerUnderTest();

    int Port() const { return server->Port(); }
    std::unique_ptr<Player> NewPlayer(std::string accountId) const;

    std::unique_ptr<GameServer> server;

private:
    int poll_ = 0;
};

}  // namespace dravelin::test
