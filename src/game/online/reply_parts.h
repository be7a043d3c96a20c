#pragma once

#include <string>
#include <vector>

#include "engine/core/json_record.h"

namespace dravelin {

// An amount of a currency, "Gold" or "Cash", as text.
struct GiftData {
    std::string type;
    std::string value;

    void Members(JsonMembers& member);
};

// A weekly prize waiting for the player.
struct LeaderboardGiftData : GiftData {
    int ranking = 0;
    std::string mood;  // The board's mode.

    void Members(JsonMembers& member);
};

struct WeeklyGift {
    std::string type;
    std::string value;

    void Members(JsonMembers& member);
};

// A row of this week's board.
struct LeaderboardPlayerData {
    int row = 0;
    std::string idnumber;
    std::string username;
    int oneWayScore = 0;
    int twoWayScore = 0;
    int timeAttackScore = 0;
    int bombScore = 0;

    // By the board mode: OneWay 0, TwoWay 1, TimeAttack 2, Bomb 3; 0 for any other.
    int GetScoreForMode(int mode) const;
    void Members(JsonMembers& member);
};

// One of last week's winners.
struct LeaderboardWinnerData {
    std::string username;
    int ranking = 0;
    WeeklyGift prize;

    void Members(JsonMembers& member);
};

// What the server gives back to a player whose progress was lost.
struct DataToRestore {
    std::vector<std::string> cars;
    int gold = 0;
    int cash = 0;
    int xp = 0;

    void Members(JsonMembers& member);
};

// Another player's answer to an invitation.
struct ReplyInfo {
    std::string username;
    bool reply = false;

    void Members(JsonMembers& member);
};

}  // namespace dravelin
