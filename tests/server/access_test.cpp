/*
 * Checks what one player can do to or learn about another through the game server's events. Each
 * test starts its own server, joins players to it and compares the replies to their requests.
 * Covered are requests that name a different account than the connection joined with, replies that
 * could carry private ids, and the point at which a player's presence counts as lapsed.
 */
#include <gtest/gtest.h>

#include "player.h"

namespace dravelin::test {
namespace {

Json Fields(const char* json) {
    return Json::Parse(json);
}

TEST(Access, AConnectionActsOnlyForTheAccountThatItPresented) {
    ServerUnderTest local;
    auto player = local.NewPlayer("play-1");
    ASSERT_TRUE(player->Join());
    ASSERT_TRUE(player->Ask("GET_USER"));
    player->Ask("SET_USER", Fields(R"({"game_data":"{\"Cash\":1}","save_number":1})"));

    // The same connection, presenting somebody else.
    player->accountId = "play-2";
    // One body carries the fields of all four events, so the same request can be repeated under
    // each name.
    for (const char* event : {"GET_USER", "SET_USER", "UPDATE_BEST_SCORE", "CHANGE_USERNAME"}) {
        SCOPED_TRACE(event);
        const auto reply = player->Ask(event, Fields(R"({"game_data":"{\"Cash\":999}","save_number":50,
            "score_type":"OneWay","score":10,"new_username":"Taken"})"));
        // A refusal is still answered: status 0 and no user_id, rather than silence or a dropped
        // connection.
        ASSERT_TRUE(reply);
        EXPECT_EQ((*reply)["status"], Json(0));
        EXPECT_FALSE(reply->Find("user_id"));
    }

    auto owner = local.NewPlayer("play-2");
    ASSERT_TRUE(owner->Join());
    // A new account's first GET_USER is described as no_user, so this would differ had the
    // SET_USER above gone through.
    EXPECT_EQ((*owner->Ask("GET_USER"))["description"], Json("no_user")) << "nothing was written for play-2";
    player->accountId = "play-1";
    // The refusals did not harm the connection: it is served again for its own account, and Cash
    // is still 1, not 999.
    EXPECT_EQ((*player->Ask("GET_USER"))["game_data"], Json(R"({"Cash":1})"));
}

TEST(Access, NoReplyRevealsAnotherPlayersAccountIds) {
    ServerUnderTest local;
    auto secretive = local.NewPlayer("play-secret-account");
    ASSERT_TRUE(secretive->Join());
    // The player's own reply does carry both ids. They are kept here to search for user_id, which
    // must stay private, and to ask by idnumber, which is public.
    const Json own = *secretive->Ask("GET_USER");
    const std::string userId = own["user_id"].AsText();
    const std::string idNumber = own["idnumber"].AsText();
    // The save is JSON text inside JSON, hence the escaped quotes. Its two cars and 40 Xp are what
    // the profile must report as car_count 2 and total_xp 40.
    secretive->Ask("SET_USER", Fields(R"({"game_data":"{\"Cars\":[\"Skala\",\"Vento\"],\"Xp\":40}","save_number":1})"));
    secretive->Ask("UPDATE_BEST_SCORE", Fields(R"({"score_type":"TwoWay","score":4200})"));
    secretive->Ask("REDIS_EXPIRE", Fields(R"({"time":30,"player_status":{"state":0}})"));

    auto curious = local.NewPlayer("play-curious");
    ASSERT_TRUE(curious->Join());
    curious->Ask("GET_USER");
    Json ask(Json::Object{});
    ask.Set("idnumber", idNumber);
    const auto profile = curious->Ask("WHO_IS_THIS", ask);
    ASSERT_TRUE(profile);
    EXPECT_EQ((*profile)["status"], Json(1));
    EXPECT_EQ((*profile)["car_count"], Json(2));
    EXPECT_EQ((*profile)["total_xp"], Json(40));
    EXPECT_FALSE(profile->Find("idnumber")) << "the asking player's game would take it for its own";

    const std::vector<std::optional<Json>> replies = {
        profile,
        curious->Ask("LEADERBOARD", Json()),
        curious->Ask("ONLINE_FRIENDS"),
        curious->Ask("GET_MY_POS", Fields(R"({"score_type":"TwoWay"})")),
    };
    // Index 1 is the LEADERBOARD reply, so the order of the list above matters. Only one player
    // has a score, hence one row.
    const auto board = (*replies[1])["leaderboard_twoway"];
    ASSERT_EQ(board.AsArray().size(), 1u);
    EXPECT_EQ(board.AsArray()[0]["idnumber"], Json(idNumber)) << "the public id number is shown";
    for (const auto& reply : replies) {
        ASSERT_TRUE(reply);
        // Searches the whole reply as text, so an id is found in whatever field or depth it sits.
        EXPECT_EQ(reply->Dump().find(userId), std::string::npos) << reply->Dump();
        EXPECT_EQ(reply->Dump().find("play-secret-account"), std::string::npos) << reply->Dump();
    }
}

TEST(Access, PresenceIsRenewedOnlyWhenItHadLapsed) {
    ServerUnderTest local;
    auto player = local.NewPlayer("play-1");
    ASSERT_TRUE(player->Join());
    player->Ask("GET_USER");
    const Json presence = Fields(R"({"time":10,"player_status":{"state":0,"room_info":null}})");
    // Code 1 means that there was no live presence, as on this first call; code 0 means that one
    // was still running.
    EXPECT_EQ((*player->Ask("REDIS_EXPIRE", presence))["code"], Json(1));
    Pass(5);
    EXPECT_EQ((*player->Ask("REDIS_EXPIRE", presence))["code"], Json(0));
    // With a time of 10, 5 seconds is inside the span and 11 is past it even when counted from the
    // renewal just made.
    Pass(11);
    const auto lapsed = player->Ask("REDIS_EXPIRE", presence);
    EXPECT_EQ((*lapsed)["code"], Json(1));
    EXPECT_TRUE((*lapsed)["time"].IsText());
}

}  // namespace
}  // namespace dravelin::test
