/*
 * Runs the real socket client against a scripted server and checks the token handshake, token
 * renewal, rejected requests and reconnecting. Each test that connects waits for
 * KQSocketManager::verified, then pushes events or replaces entries in server.answers, and lets
 * the sockets run until the effect shows. Outcomes are read from three places: the events the
 * server received, the captured log and the static flags of KQSocketManager. Those flags belong to
 * no single connection, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "game/online/api.h"
#include "game/online/jwt_encoder.h"
#include "game/online/kq_socket_manager.h"
#include "game/online/server_socket_component.h"
#include "net/token.h"
#include "scripted_server.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

struct GameConnection : ::testing::Test {
    ScriptedServer server;
    LogCapture log;

    // Returns before the handshake has happened, so callers wait for verified themselves. They
    // keep the result in a local, which is destroyed before the fixture's server.
    std::unique_ptr<Connection> Connect(const std::string& key = kScriptKey) {
        auto connection = std::make_unique<Connection>(server.Port(), key);
        return connection;
    }

    // Besides the key this looks for the start of a token: JSON text that opens with a brace, a
    // quote and a letter turns into Base64 beginning with eyJ, as token headers and payloads do.
    bool NothingSecretLogged(const std::string& key) const {
        for (const std::string& message : log.messages) {
            if (message.find(key) != std::string::npos || message.find("eyJ") != std::string::npos) return false;
        }
        return true;
    }
};

TEST_F(GameConnection, AnswersTheGreetingTokenAndRaisesConnectedOnce) {
    auto connection = Connect();
    ASSERT_TRUE(RunUntilSocket([&] { return KQSocketManager::verified; }));
    EXPECT_EQ(connection->connectedRaised, 1);
    const Json& answer = server.Last("VERIFICATION");
    const std::optional<Json> payload = VerifyToken(answer["encrypted"].AsText(), kScriptKey);
    ASSERT_TRUE(payload);
    EXPECT_EQ((*payload)["success"], Json(1));
    EXPECT_EQ((*payload)["sid"], Json("greeting"));
    EXPECT_TRUE(answer.Find("google_play_id")) << "every request carries the identity block";

    // Once the record has loaded, a repeated greeting is ignored; a new token is verified without a second raise.
    KQSocketManager::alreadyConnected = true;
    server.Push("TEST", Json::Parse(R"({"jwt":")" + server.Token() + R"("})"));
    RunSocketSeconds(0.3);
    EXPECT_EQ(server.Count("VERIFICATION"), 1);
    server.Push("VERIFYNEWTOKEN", Json::Parse(R"({"jwt":")" + server.Token() + R"("})"));
    ASSERT_TRUE(RunUntilSocket([&] { return server.Count("VERIFICATION") == 2; }));
    // The second verification has already arrived; the extra time gives an unwanted second raise
    // the chance to show up before the count is read.
    RunSocketSeconds(0.2);
    EXPECT_EQ(connection->connectedRaised, 1);
    EXPECT_TRUE(NothingSecretLogged(kScriptKey));
}

TEST_F(GameConnection, TokensThatAreNotOursAreLoggedAndNotAnswered) {
    const struct {
        const char* what;
        // Tokens come from functions so that they are made just before they are pushed. Token()
        // takes its expiry from the clock at that moment.
        std::function<std::string()> token;
    } cases[] = {
        {"another key", [&] { return server.Token("some-other-key-0000"); }},
        {"no signature", [&] { return server.Token(kScriptKey, "none"); }},
        {"not a token", [] { return std::string("garbage.garbage"); }},
        {"already answered",
         [] {
             // Signed with the right key but shaped like the client's own answer, with success in
             // the payload. A good signature alone must not be enough to get an answer.
             Json payload(Json::Object{});
             payload.Set("success", 1);
             return SignToken(payload, kScriptKey);
         }},
    };
    auto connection = Connect();
    ASSERT_TRUE(RunUntilSocket([&] { return KQSocketManager::verified; }));
    for (const auto& tested : cases) {
        SCOPED_TRACE(tested.what);
        // The count is taken anew for each case, so every bad token has to add a log line of its
        // own and cannot pass on the line of the case before.
        const int before = log.Count("[JWT] ");
        server.Push("VERIFYNEWTOKEN", Json::Parse(R"({"jwt":")" + tested.token() + R"("})"));
        ASSERT_TRUE(RunUntilSocket([&] { return log.Count("[JWT] ") == before + 1; }));
    }
    // Neither argument is an object: the first is plain text, the second is text that does not
    // parse. There is no effect to wait for, so a fixed time passes before the counts are read.
    server.Push("VERIFYNEWTOKEN", Json("not an object"));
    server.Push("ONLINE_FRIENDS", Json("{broken"));
    RunSocketSeconds(0.3);
    // The one verification is the answer to the greeting; none of the pushed tokens added another.
    EXPECT_EQ(server.Count("VERIFICATION"), 1);
    EXPECT_TRUE(NothingSecretLogged(kScriptKey));
}

TEST_F(GameConnection, AnExpiredTokenLosesItsRequestAndAsksForAnother) {
    auto connection = Connect();
    ASSERT_TRUE(RunUntilSocket([&] { return KQSocketManager::verified; }));
    // Status 3 is the reply that makes the client drop verified and send NEW_TOKEN.
    server.answers["GET_SERVER_TIME"] = [](const Json&) { return Json::Parse(R"({"status":3})"); };
    bool settled = false;
    API::EmitGetServerTime(Request())
        .Then([&](const GetServerTimeResponse&) { settled = true; })
        .Catch([&](const std::exception&) { settled = true; });
    ASSERT_TRUE(RunUntilSocket([&] { return server.Count("NEW_TOKEN") == 1; }));
    EXPECT_FALSE(KQSocketManager::verified);
    // The scripted server sends no token in response to NEW_TOKEN, so the test pushes one to
    // complete the renewal.
    server.Push("VERIFYNEWTOKEN", Json::Parse(R"({"jwt":")" + server.Token() + R"("})"));
    ASSERT_TRUE(RunUntilSocket([&] { return KQSocketManager::verified; }));
    EXPECT_FALSE(settled) << "the request stays unanswered";
    // The request has left the pending list although neither of its callbacks ran, so a caller
    // cannot count on hearing back after an expired token.
    EXPECT_EQ(API::PendingCount(), 0u);
}

TEST_F(GameConnection, RepliesThatCannotBeReadOrNeverComeRejectTheirRequests) {
    bool rejected = false;
    // Has to come before Connect. No frame runs between the call and the check, so the rejection
    // must reach Catch at once.
    API::EmitGetUserData(Request()).Catch(
        [&](const std::exception& error) { rejected = std::string(error.what()) == "Socket is not Available"; });
    EXPECT_TRUE(rejected) << "no socket yet";

    auto connection = Connect();
    ASSERT_TRUE(RunUntilSocket([&] { return KQSocketManager::verified; }));
    // The two answers differ in kind: the first is acknowledged with text that is not JSON, while
    // nullopt means that no acknowledgement is ever sent.
    server.answers["GET_USER"] = [](const Json&) { return Json("[not, json"); };
    server.answers["CHECK_CONNECTION"] = [](const Json&) { return std::nullopt; };
    std::string unreadable;
    API::EmitGetUserData(Request()).Catch([&](const std::exception& error) { unreadable = error.what(); });
    ASSERT_TRUE(RunUntilSocket([&] { return !unreadable.empty(); }));
    EXPECT_EQ(unreadable, "The reply to GET_USER is unreadable");

    std::string lost;
    API::EmitCheckConnectivity().Catch([&](const std::exception& error) { lost = error.what(); });
    RunSocketSeconds(0.2);
    EXPECT_EQ(API::PendingCount(), 1u);
    // Dropping the connection is what rejects the waiting request; until then it stays pending, as
    // the count of 1 shows.
    server.server->Drop(*server.connection);
    ASSERT_TRUE(RunUntilSocket([&] { return !lost.empty(); }));
    EXPECT_FALSE(KQSocketManager::verified);
    EXPECT_FALSE(KQSocketManager::alreadyConnected);
    // The client comes back by itself and the greeting repeats the handshake.
    ASSERT_TRUE(RunUntilSocket([&] { return KQSocketManager::verified; }));
    // The event is raised once per connection: a renewed token on the same connection leaves the
    // count alone, a reconnect adds one.
    EXPECT_EQ(connection->connectedRaised, 2);
}

TEST_F(GameConnection, HealthPingsAreAnsweredWithTheIdentityBlock) {
    auto connection = Connect();
    ASSERT_TRUE(RunUntilSocket([&] { return KQSocketManager::verified; }));
    server.Push("HEALTH_PING", Json());
    ASSERT_TRUE(RunUntilSocket([&] { return server.Count("HEALTH_PONG") == 1; }));
    EXPECT_TRUE(server.Last("HEALTH_PONG").Find("save_number"));
}

}  // namespace
}  // namespace dravelin::test
