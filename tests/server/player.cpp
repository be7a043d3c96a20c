/*
 * Runs the server and its players on the calling thread by polling. A ServerUnderTest or Player
 * registers a poll when built and removes it when destroyed, and Await runs the registered polls
 * until its condition holds or the time is up. Join and Ask wait through Await, so the server gets
 * its turns while a player waits for it. A token from the server leads through AnswerToken to a
 * VERIFICATION reply, which sets the flag that Join waits for.
 */
#include "player.h"

#include <chrono>
#include <map>
#include <memory>
#include <thread>

#include "net/token.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

std::map<int, std::function<void()>>& Polls() {
    static std::map<int, std::function<void()>> polls;
    return polls;
}

socket_io::ClientOptions To(int port) {
    socket_io::ClientOptions options;
    options.port = port;
    return options;
}

}  // namespace

bool Await(const std::function<bool()>& condition, double seconds) {
    return RunUntil(
        [&] {
            // The polls run before the condition is tested, so it sees what this round brought. A
            // poll must not remove itself: erasing the entry that the loop stands on breaks the
            // iteration.
            for (const auto& [id, poll] : Polls()) poll();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            return condition();
        },
        seconds);
}

void Pass(double seconds) {
    Await([] { return false; }, seconds);
}

int AddPoll(std::function<void()> poll) {
    static int next = 0;
    Polls()[++next] = std::move(poll);
    return next;
}

void RemovePoll(int id) {
    Polls().erase(id);
}

Player::Player(int port, std::string tokenKey, std::string account)
    : client(To(port)), key(std::move(tokenKey)), accountId(std::move(account)) {
    // The token is noted and counted even when answerTokens is off, so a test can look at it and
    // call AnswerToken itself.
    auto heard = [this](const Json::Array& arguments) {
        if (arguments.empty()) return;
        lastToken = arguments[0]["jwt"].IsText() ? arguments[0]["jwt"].AsText() : "";
        ++tokensHeard;
        if (answerTokens) AnswerToken(lastToken);
    };
    client.On("TEST", heard);
    client.On("VERIFYNEWTOKEN", heard);
    // Without this, Join after a lost connection would return at once on the old verification.
    client.Disconnected.Subscribe([this] { verified = false; });
    poll_ = AddPoll([this] { client.Poll(); });
}

Player::~Player() {
    RemovePoll(poll_);
}

bool Player::Join() {
    client.Connect();
    return Await([this] { return verified; });
}

void Player::AnswerToken(const std::string& token) {
    std::optional<Json> payload = VerifyToken(token, key);
    if (!payload) return;
    payload->Set("success", 1);
    Json request = WithIdentity(Json(Json::Object{}));
    request.Set("encrypted", SignToken(*payload, key));
    client.Emit("VERIFICATION", std::move(request), [this](const Json::Array& reply) {
        if (!reply.empty() && reply[0]["status"] == Json(1)) verified = true;
    });
}

Json Player::WithIdentity(Json fields) const {
    Json request(Json::Object{});
    request.Set("user_id", "");
    request.Set("idnumber", "");
    request.Set("cihaz_id", "device");
    request.Set("google_play_id", accountId);
    request.Set("apple_game_center_id", "");
    request.Set("huawei_id", "");
    request.Set("save_number", 0);
    request.Set("game_version", "1.0.0");
    request.Set("username", "Driver");
    // The caller's fields come last and replace the defaults: Upload(record, 5) turns save_number
    // from 0 into 5.
    for (const auto& [name, value] : fields.AsObject()) request.Set(name, value);
    return request;
}

std::optional<Json> Player::Ask(std::string_view event, Json fields) {
    // Shared with the handler, which could still run after Ask has given up and its locals are
    // gone. An empty reply is stored as null JSON and still counts as a reply; a timeout or a
    // failed Emit gives nothing.
    auto reply = std::make_shared<std::optional<Json>>();
    const Json argument = fields.IsNull() ? Json() : WithIdentity(std::move(fields));
    if (!client.Emit(event, argument,
                     [reply](const Json::Array& arguments) { *reply = arguments.empty() ? Json() : arguments[0]; })) {
        return std::nullopt;
    }
    Await([&] { return reply->has_value(); });
    return *reply;
}

}  // namespace dravelin::test

#include "engine/host/data_folder.h"

namespace dravelin::test {

ServerUnderTest::ServerUnderTest(GameServerOptions options) {
    options.tokenKey = kTestKey;
    if (options.databasePath.empty()) options.databasePath = DataFolder::File("server.db");
    server = std::make_unique<GameServer>(options);
    poll_ = AddPoll([this] { server->Poll(); });
}

ServerUnderTest::~ServerUnderTest() {
    RemovePoll(poll_);
}

std::unique_ptr<Player> ServerUnderTest::NewPlayer(std::string accountId) const {
    return std::make_unique<Player>(Port(), kTestKey, std::move(accountId));
}

}  // namespace dravelin::test
