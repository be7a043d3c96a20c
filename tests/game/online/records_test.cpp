/*
 * Checks the JSON form of requests and replies without any connection. Requests are filled in and
 * encoded, and the members are compared by their names on the wire. Replies go through
 * API::ReadReply from literal JSON, including values that are missing, null or of the wrong kind.
 * Both directions touch the shared player record: encoding takes the identity block from it, and
 * reading a reply can write ids back into it.
 */
#include <gtest/gtest.h>

#include "engine/host/application.h"
#include "game/online/api.h"
#include "game/record/database.h"

namespace dravelin {
namespace {

// Nulls are written out, so a member without a value appears as null and can be told from one that
// is left out.
Json Encoded(const auto& request) {
    return EncodeJson(request, JsonNulls::Write);
}

TEST(OnlineRecords, RequestsCarryTheIdentityBlockReadWhenEncoded) {
    Database& record = Database::Instance();
    record.SetGooglePlayId("player-7");
    record.SetIdNumber("1042");
    record.SetUsername("Rin");
    SetDataRequest upload;
    record.SetCash(1234);  // After the request was built: encoding takes the record as it is then.
    const Json wire = Encoded(upload);
    const std::vector<std::string> identity = {
        "user_id",   "idnumber",    "cihaz_id",     "google_play_id", "apple_game_center_id",
        "huawei_id", "save_number", "game_version", "username",       "game_data"};
    // Stops the test on a wrong size, since the loop below indexes the members by position. The
    // comparison also fixes their order.
    ASSERT_EQ(wire.AsObject().size(), identity.size());
    for (std::size_t at = 0; at < identity.size(); ++at) EXPECT_EQ(wire.AsObject()[at].first, identity[at]);
    EXPECT_EQ(wire["google_play_id"], Json("player-7"));
    EXPECT_EQ(wire["username"], Json("Rin"));
    EXPECT_EQ(wire["game_version"], Json(Application::Version()));
    // The game data travels as text inside the request, so it has to be parsed a second time
    // before its members can be read.
    EXPECT_EQ(Json::Parse(wire["game_data"].AsText())["Cash"], Json(1234));

    DataBackupRequest backup;  // Taken when built.
    record.SetCash(99);
    // Still 1234 and not 99: a backup holds the record from the moment it was built, whereas the
    // upload above reads it when encoded.
    EXPECT_EQ(Json::Parse(Encoded(backup)["game_data"].AsText())["Cash"], Json(1234));
}

TEST(OnlineRecords, EachRequestHasItsWireNames) {
    Database::Instance().SetIdNumber("1042");
    BestScoreUpdateRequest score;
    score.scoreType = "TwoWay";
    score.score = 870;
    ClaimLeaderboardGift claim;
    claim.mood = "Bomb";
    ChangeUsernameRequest rename;
    rename.new_username = "Kite";
    WhoIsThisPersonRequest who;
    who.idnumber = "77";
    RedisExpireRequest presence;
    presence.time = 10;
    presence.playerStatus.username = "Rin";
    CarSalePointRequest sale;
    sale.carName = "Skala";

    EXPECT_EQ(Encoded(score)["score_type"], Json("TwoWay"));
    EXPECT_EQ(Encoded(score)["score"], Json(870));
    EXPECT_EQ(Encoded(claim)["leaderboard_type"], Json("Bomb"));
    EXPECT_EQ(Encoded(rename)["new_username"], Json("Kite"));
    EXPECT_EQ(Encoded(sale)["car_name"], Json("Skala"));
    const Json asked = Encoded(who);
    EXPECT_EQ(asked["idnumber"], Json("77")) << "the other player's id takes the place of the own";
    // An object keeps its members as a list of pairs, so a name could occur twice. The lookup
    // above would not show that; counting does.
    EXPECT_EQ(std::count_if(asked.AsObject().begin(), asked.AsObject().end(),
                            [](const auto& member) { return member.first == "idnumber"; }),
              1);
    const Json status = Encoded(presence)["player_status"];
    EXPECT_EQ(Encoded(presence)["time"], Json(10));
    EXPECT_TRUE(status["state"].IsNull()) << "a presence without a state sends null";
    EXPECT_TRUE(status.Find("room_info") && status["room_info"].IsNull());
    EXPECT_EQ(status["username"], Json("Rin"));
    // The counts passed are 2 and 0, yet the maximum reads 6: a room given without a maximum gets
    // that default.
    EXPECT_EQ(RoomInfoForFriends("r", 2, 0, "eu", "1.0").numberOfMaxPeople, 6);
}

TEST(OnlineRecords, RepliesKeepDefaultsForWhatCannotBeReadAndWriteTheIdsIntoTheRecord) {
    Database& record = Database::Instance();
    record.SetUserId("old-user");
    // One reply with several oddities: an empty idnumber, text where a number belongs, a null date
    // and a member nobody asked for. None of them may make the reading fail as a whole.
    const Json reply = Json::Parse(R"({"status":1,"user_id":"u-9","idnumber":"","save_number":"not a number",
        "username":"Rin","ban_end_date":null,"gift":[{"type":"Gold","value":"50","ranking":2,"mood":"OneWay"}],
        "social_rewards":["yt"],"unknown":{"x":1}})");
    const std::optional<GetDataResponse> read = API::ReadReply<GetDataResponse>("GET_USER", reply);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->Success());
    EXPECT_EQ(read->LastSaveNo, 0);
    EXPECT_EQ(read->username, "Rin");
    EXPECT_FALSE(read->banEndDate) << "null stands for no end";
    ASSERT_TRUE(read->gift);
    EXPECT_EQ((*read->gift)[0].ranking, 2);
    // Reading the reply has a side effect: the user id in the record changes from "old-user" to
    // the one received.
    EXPECT_EQ(record.UserId(), "u-9");
    EXPECT_EQ(read->Raw, reply);

    const auto absent = API::ReadReply<GetDataResponse>("GET_USER", Json::Parse(R"({"status":2})"));
    ASSERT_TRUE(absent);
    // Compare with the null above: a null date gives no value, while a missing one keeps the
    // field's default of DateTime().
    EXPECT_EQ(absent->banEndDate, DateTime()) << "absent is the earliest date";
    // This is a text value whose content is an array. No reply can be built from it, so the result
    // is empty instead of a response full of defaults.
    EXPECT_FALSE(API::ReadReply<Response>("GET_USER", Json("[1,2]")));
}

TEST(OnlineRecords, LeaderboardRowsGiveTheScoreOfAMode) {
    const auto board = API::ReadReply<GetLeaderboardResponse>(
        "LEADERBOARD", Json::Parse(R"({"status":1,"leaderboard_twoway":[{"row":1,"idnumber":"5","username":"A",
            "OneWay":1,"TwoWay":2,"TimeAttack":3,"Bomb":4}],"last_week_bomb":[{"username":"B","ranking":1,
            "prize":{"type":"Gold","value":"100"}}]})"));
    ASSERT_TRUE(board);
    ASSERT_EQ(board->leaderboardTwoWay.size(), 1u);
    const LeaderboardPlayerData& row = board->leaderboardTwoWay[0];
    // The row's scores are 1 to 4 for modes 0 to 3, so mode 2 must give 3. The modes -1 and 4 lie
    // just outside the range and give 0.
    for (int mode = -1; mode <= 4; ++mode) EXPECT_EQ(row.GetScoreForMode(mode), mode >= 0 && mode <= 3 ? mode + 1 : 0);
    EXPECT_EQ(board->lastWeekSpeedBomb.at(0).prize.value, "100");
}

}  // namespace
}  // namespace dravelin
