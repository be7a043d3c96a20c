#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/json_record.h"
#include "game/online/player_status.h"
#include "game/online/reply_parts.h"

namespace dravelin {

// The base of every reply. A member that is missing or cannot be read keeps its default. Reading a reply that
// carries the player's ids writes them into the record, whatever the event.
struct Response {
    static constexpr int kSuccess = 1;
    static constexpr int kTokenExpired = 3;

    int Status = 0;
    std::string Desc;
    int LastSaveNo = 0;
    std::optional<std::string> Data;  // The server copy of the record.
    std::string this_weeks_car;
    std::optional<std::vector<LeaderboardGiftData>> gift;
    std::optional<DataToRestore> dataToRestore;
    std::vector<std::string> updateRewardRedeemedVersions;
    int code = 0;
    std::map<std::string, std::string> infos;

    // The reply as it came; not part of the record.
    Json Raw;

    bool Success() const { return Status == kSuccess; }
    std::string UserId() const;
    std::string IdNumber() const;
    void Members(JsonMembers& member);
};

struct GetDataResponse : Response {
    std::string username;
    int inviteCompleteFriendCount = 0;
    DateTime time;
    std::string clanId;
    int banType = 0;
    bool inviteRedeemed = false;
    // The earliest date when absent; nothing when the server sends null, which stands for no end.
    std::optional<DateTime> banEndDate = DateTime();
    bool canReceiveSonata = false;
    bool canReceiveXtrail = false;
    std::vector<std::string> completedMissionKeys;
    int rankWinCount = 0;
    int rankLoseCount = 0;
    int rankedPoints = 0;
    std::optional<std::vector<std::string>> social_rewards;

    void Members(JsonMembers& member);
};

struct GetServerTimeResponse : Response {
    std::optional<DateTime> time;  // Nothing when the reply has none that can be read.

    void Members(JsonMembers& member);
};

struct GetLeaderboardResponse : Response {
    std::vector<LeaderboardPlayerData> leaderboardOneWay;
    std::vector<LeaderboardPlayerData> leaderboardTwoWay;
    std::vector<LeaderboardPlayerData> leaderboardTimeAttack;
    std::vector<LeaderboardPlayerData> leaderboardSpeedBomb;
    std::vector<LeaderboardWinnerData> lastWeekOneWay;
    std::vector<LeaderboardWinnerData> lastWeekTwoWay;
    std::vector<LeaderboardWinnerData> lastWeekTimeAttack;
    std::vector<LeaderboardWinnerData> lastWeekSpeedBomb;

    void Members(JsonMembers& member);
};

struct GetMyPositionResponse : Response {
    int pos = 0;
    int points = 0;

    void Members(JsonMembers& member);
};

struct BestScoreUpdateResponse : Response {
    std::string score_type;
    int score = 0;

    void Members(JsonMembers& member);
};

struct ChangeUsernameResponse : Response {
    std::string new_username;

    void Members(JsonMembers& member);
};

struct GetSocialRewardsResponse : Response {
    std::vector<std::string> socailRewards;

    void Members(JsonMembers& member);
};

// The server's token, pushed at each greeting and when a new one is offered.
struct TestEmitResponse : Response {
    std::string jwt;

    void Members(JsonMembers& member);
};

struct OnlineFriendsSocketResponse : Response {
    std::map<std::string, PlayerStatus> onlineFriends;  // By id number.

    void Members(JsonMembers& member);
};

struct InviteStatsResponse : Response {
    int inviteCompleteFriendCount = 0;

    void Members(JsonMembers& member);
};

// Another player's public profile.
struct WhoIsThisPersonResponse : Response {
    int car_count = 0;
    std::string current_icon;
    int total_xp = 0;
    std::map<std::string, int> most_used_car;
    std::string username;
    int ranked_points = 0;
    int total_game_count = 0;
    std::map<std::string, int> multiplayer_stats;

    void Members(JsonMembers& member);
};

// Pushed events about invitations and rooms, which no screen listens to yet.
struct ReplyFreScktResponse : Response {
    ReplyInfo replyInfo;
    void Members(JsonMembers& member);
};
struct RmoveFreScktResponse : ReplyFreScktResponse {};
struct FreeRoomReplyScktResponse : ReplyFreScktResponse {};
struct GenericRoomResponse : Response {};
struct OnRoomMsg : Response {};

}  // namespace dravelin
