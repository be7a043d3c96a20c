/*
 * Checks how a connection earns service: the server offers a signed token, the client returns its
 * payload signed again with a success entry, and only then are ordinary requests answered. In the
 * replies status 1 means done, 0 refused and 3 not verified. The tests cover wrong and repeated
 * answers, a token from another connection, renewal and expiry, and connections that never answer.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "net/token.h"
#include "player.h"

namespace dravelin::test {
namespace {

// Gives -1 when there is no reply or its status is not an integer, so a comparison fails plainly
// instead of reading an empty optional.
int Status(const std::optional<Json>& reply) {
    return reply && (*reply)["status"].IsInteger() ? static_cast<int>((*reply)["status"].AsInteger()) : -1;
}

TEST(Handshake, AVerifiedConnectionIsServed) {
    ServerUnderTest local;
    auto player = local.NewPlayer("play-1");
    ASSERT_TRUE(player->Join());
    EXPECT_EQ(player->tokensHeard, 1);
    const auto time = player->Ask("GET_SERVER_TIME");
    ASSERT_EQ(Status(time), 1);
    EXPECT_EQ((*time)["time"], Json(Clock::UtcNow().ToIso())) << "the server reads the engine's clock";
    EXPECT_EQ(Status(player->Ask("CHECK_CONNECTION", Json())), 1);
    // An unknown event gets 0 and not 3, since the connection itself is verified.
    EXPECT_EQ(Status(player->Ask("NO_SUCH_EVENT")), 0);
}

TEST(Handshake, NothingIsServedBeforeAGoodVerification) {
    ServerUnderTest local;
    auto player = local.NewPlayer("play-1");
    // Set before Connect, so that the token is heard but left for the test to answer by hand.
    player->answerTokens = false;
    player->client.Connect();
    ASSERT_TRUE(Await([&] { return player->tokensHeard == 1; }));
    EXPECT_EQ(Status(player->Ask("CHECK_CONNECTION", Json())), 3);
    EXPECT_EQ(Status(player->Ask("GET_USER")), 3);

    const Json payload = *VerifyToken(player->lastToken, kTestKey);
    // Signs the given payload with the given key, sends it as the answer and returns the reply's
    // status.
    auto answer = [&](Json signedPayload, const std::string& key) {
        Json fields(Json::Object{});
        fields.Set("encrypted", SignToken(signedPayload, key));
        return Status(player->Ask("VERIFICATION", std::move(fields)));
    };
    Json withSuccess = payload;
    withSuccess.Set("success", 1);
    // Properly signed and complete, but with a sid that was not offered here, so a good signature
    // alone is not enough.
    Json stranger = withSuccess;
    stranger.Set("sid", "a token that this connection was never offered");
    EXPECT_EQ(answer(payload, kTestKey), 0) << "without the added entry";
    EXPECT_EQ(answer(withSuccess, "another key"), 0);
    EXPECT_EQ(answer(stranger, kTestKey), 0);
    EXPECT_EQ(Status(player->Ask("CHECK_CONNECTION", Json())), 3);

    // The three wrong answers did not use up the token; the first right one does.
    EXPECT_EQ(answer(withSuccess, kTestKey), 1);
    EXPECT_EQ(Status(player->Ask("CHECK_CONNECTION", Json())), 1);
    EXPECT_EQ(answer(withSuccess, kTestKey), 0) << "a token is good once";
}

TEST(Handshake, ATokenCannotBeReplayedOnAnotherConnection) {
    ServerUnderTest local;
    auto first = local.NewPlayer("play-1");
    ASSERT_TRUE(first->Join());
    auto second = local.NewPlayer("play-2");
    second->answerTokens = false;
    second->client.Connect();
    ASSERT_TRUE(Await([&] { return second->tokensHeard == 1; }));

    // The first connection's token, answered properly, but on the second.
    second->AnswerToken(first->lastToken);
    // Here the timeout is the expected outcome, so the wait is kept short.
    EXPECT_FALSE(Await([&] { return second->verified; }, 2));
    EXPECT_EQ(Status(second->Ask("CHECK_CONNECTION", Json())), 3);
    // The failed replay leaves the second connection able to verify with its own token.
    second->AnswerToken(second->lastToken);
    EXPECT_TRUE(Await([&] { return second->verified; }));
}

TEST(Handshake, TokensAreRenewedBeforeTheyRunOutAndExpiryAsksForANewOne) {
    GameServerOptions options;
    // With these values a renewal is due about 90 seconds after each token, which the limits of
    // 100 on the waits below allow for.
    options.tokenLifetimeSeconds = 120;
    options.renewBeforeSeconds = 30;
    ServerUnderTest local(options);
    auto player = local.NewPlayer("play-1");
    ASSERT_TRUE(player->Join());

    // Renewal comes unasked, and answering it keeps the connection served.
    ASSERT_TRUE(Await([&] { return player->tokensHeard == 2; }, 100));
    // Carries the clock to about 150 seconds, past the first token's 120, so being served now
    // rests on the renewed token.
    Pass(60);
    EXPECT_EQ(Status(player->Ask("CHECK_CONNECTION", Json())), 1);

    player->answerTokens = false;
    ASSERT_TRUE(Await([&] { return player->tokensHeard == 3; }, 100));
    // The second token dates from about 90 seconds and ends near 210. The third arrives near 180
    // and goes unanswered, so 35 more seconds pass that end.
    Pass(35);
    EXPECT_EQ(Status(player->Ask("CHECK_CONNECTION", Json())), 3) << "the token ran out";

    player->answerTokens = true;
    // Cleared by hand, so that the wait below ends on the new verification and not on an earlier
    // one.
    player->verified = false;
    // The request for a new token is honoured even though the connection is no longer verified.
    player->client.Emit("NEW_TOKEN", Json());
    ASSERT_TRUE(Await([&] { return player->verified; }));
    EXPECT_EQ(player->tokensHeard, 4);
    EXPECT_EQ(Status(player->Ask("CHECK_CONNECTION", Json())), 1);
}

TEST(Handshake, ConnectionsThatNeverVerifyAreDropped) {
    ServerUnderTest local;
    auto idle = local.NewPlayer("play-1");
    idle->answerTokens = false;
    int lost = 0;
    // Subscribed before connecting, so the drop cannot be missed.
    idle->client.Disconnected.Subscribe([&] { ++lost; });
    auto fine = local.NewPlayer("play-2");
    ASSERT_TRUE(fine->Join());
    idle->client.Connect();
    ASSERT_TRUE(Await([&] { return lost == 1; }, 45));
    // The verified player, connected for longer than the idle one, is still served.
    EXPECT_EQ(Status(fine->Ask("CHECK_CONNECTION", Json())), 1);
}

}  // namespace
}  // namespace dravelin::test
