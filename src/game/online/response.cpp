/*
 * Reads server replies into typed objects and, as a side effect, stores the player's ids. A
 * derived Members runs the shared part first and then takes its own keys from the same flat
 * object. The two ids have no field in a reply: they go straight into the player record during
 * reading, and UserId and IdNumber fetch them from there. Members is not virtual, so a call
 * through a Response reference covers the shared keys alone.
 */
#include "game/online/response.h"

#include "game/online/wire_member.h"
#include "game/record/database.h"

namespace dravelin {
namespace {

// Read into the record at once; an empty or missing one changes nothing.
void RecordId(JsonMembers& member, std::string_view name, void (Database::*set)(const std::string&),
              std::string (Database::*get)() const) {
    // Stays empty when the key is absent, which the check below takes as no id: a held "A7"
    // survives a reply without one and gives way to a reply with "B2".
    std::string value;
    if (member.IsReading()) {
        WireMember(member, name, value);
        if (!value.empty()) (Database::Instance().*set)(value);
    } else {
        // Writing takes the id from the record, so the output shows the current id and not the one
        // this reply was read with.
        value = (Database::Instance().*get)();
        member(name, value);
    }
}

}  // namespace

// Answers from the record as it is now; an id stored by a later reply changes the result for
// earlier reply objects too.
std::string Response::UserId() const {
    return Database::Instance().UserId();
}

std::string Response::IdNumber() const {
    return Database::Instance().IdNumber();
}

void Response::Members(JsonMembers& member) {
    WireMember(member, "status", Status);
    // Status is not consulted for the ids, so a reply that reports a failure stores them as well.
    RecordId(member, "user_id", &Database::SetUserId, &Database::UserId);
    RecordId(member, "idnumber", &Database::SetIdNumber, &Database::IdNumber);
    WireMember(member, "description", Desc);
    WireMember(member, "save_number", LastSaveNo);
    WireMember(member, "game_data", Data);
    WireMember(member, "this_weeks_car", this_weeks_car);
    WireMember(member, "gift", gift);
    WireMember(member, "data_to_restore", dataToRestore);
    WireMember(member, "update_reward_redeemed_versions", updateRewardRedeemedVersions);
    WireMember(member, "code", code);
    WireMember(member, "infos", infos);
}

void GetDataResponse::Members(JsonMembers& member) {
    Response::Members(member);
    // Unlike the ids, this name stays in the reply; nothing here puts it into the record.
    WireMember(member, "username", username);
    WireMember(member, "success_count", inviteCompleteFriendCount);
    WireMember(member, "time", time);
    WireMember(member, "clan_id", clanId);
    WireMember(member, "ban_type", banType);
    WireMember(member, "invite_redeemed", inviteRedeemed);
    WireMember(member, "ban_end_date", banEndDate);
    WireMember(member, "can_receive_sonata", canReceiveSonata);
    WireMember(member, "can_receive_xtrail", canReceiveXtrail);
    WireMember(member, "completed_mission_keys", completedMissionKeys);
    WireMember(member, "win_count", rankWinCount);
    WireMember(member, "lose_count", rankLoseCount);
    WireMember(member, "ranked_points", rankedPoints);
    // An optional list, so a reply without one can be told from a reply with an empty one;
    // GetSocialRewardsResponse reads the same key into a plain list.
    WireMember(member, "social_rewards", social_rewards);
}

void GetServerTimeResponse::Members(JsonMembers& member) {
    Response::Members(member);
    WireMember(member, "time", time);
}

void GetLeaderboardResponse::Members(JsonMembers& member) {
    Response::Members(member);
    WireMember(member, "leaderboard_oneway", leaderboardOneWay);
    WireMember(member, "leaderboard_twoway", leaderboardTwoWay);
    WireMember(member, "leaderboard_timeattack", leaderboardTimeAttack);
    WireMember(member, "leaderboard_bomb", leaderboardSpeedBomb);
    // Last week's lists hold winners with their prizes, a different row type from the score rows
    // above.
    WireMember(member, "last_week_oneway", lastWeekOneWay);
    WireMember(member, "last_week_twoway", lastWeekTwoWay);
    WireMember(member, "last_week_timeattack", lastWeekTimeAttack);
    WireMember(member, "last_week_bomb", lastWeekSpeedBomb);
}

void GetMyPositionResponse::Members(JsonMembers& member) {
    Response::Members(member);
    WireMember(member, "pos", pos);
    WireMember(member, "points", points);
}

void BestScoreUpdateResponse::Members(JsonMembers& member) {
    Response::Members(member);
    WireMember(member, "score_type", score_type);
    WireMember(member, "score", score);
}

void ChangeUsernameResponse::Members(JsonMembers& member) {
    Response::Members(member);
    WireMember(member, "new_username", new_username);
}

void GetSocialRewardsResponse::Members(JsonMembers& member) {
    Response::Members(member);
    WireMember(member, "social_rewards", socailRewards);
}

void TestEmitResponse::Members(JsonMembers& member) {
    Response::Members(member);
    WireMember(member, "jwt", jwt);
}

void OnlineFriendsSocketResponse::Members(JsonMembers& member) {
    Response::Members(member);
    WireMember(member, "onlineFriends", onlineFriends);
}

void InviteStatsResponse::Members(JsonMembers& member) {
    Response::Members(member);
    WireMember(member, "inviteCompleteFriendCount", inviteCompleteFriendCount);
}

void WhoIsThisPersonResponse::Members(JsonMembers& member) {
    Response::Members(member);
    WireMember(member, "car_count", car_count);
    WireMember(member, "current_icon", current_icon);
    WireMember(member, "total_xp", total_xp);
    WireMember(member, "most_used_car", most_used_car);
    WireMember(member, "username", username);
    WireMember(member, "ranked_points", ranked_points);
    WireMember(member, "total_game_count", total_game_count);
    WireMember(member, "multiplayer_stats", multiplayer_stats);
}

void ReplyFreScktResponse::Members(JsonMembers& member) {
    Response::Members(member);
    // Called directly instead of through a key, so username and reply are read from the top level
    // of the reply. The two types derived from this one add nothing and share this method.
    replyInfo.Members(member);
}

}  // namespace dravelin
