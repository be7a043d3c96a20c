#pragma once

#include <string>

#include "engine/core/json_record.h"
#include "game/online/player_status.h"

namespace dravelin {

// The base of every request: the identity block, read live from the player record when the request is encoded.
struct Request {
    void Members(JsonMembers& member) { IdentityMembers(member, true); }

protected:
    void IdentityMembers(JsonMembers& member, bool withIdNumber);
};

// The whole record, taken when the request is encoded.
struct SetDataRequest : Request {
    void Members(JsonMembers& member);
};

struct DatabaseReset : Request {
    // The name of what asked for the reset.
    std::string StackTrace;

    explicit DatabaseReset(std::string caller) : StackTrace(std::move(caller)) {}
    void Members(JsonMembers& member);
};

// The record as it was when the request was built.
struct DataBackupRequest : Request {
    std::string gameData;

    DataBackupRequest();
    void Members(JsonMembers& member);
};

struct RedisExpireRequest : Request {
    int time = 0;  // Seconds that the presence lasts.
    PlayerStatus playerStatus;

    void Members(JsonMembers& member);
};

struct VerificationRequest : Request {
    std::string encrypted;  // The token signed again.

    void Members(JsonMembers& member);
};

struct BestScoreUpdateRequest : Request {
    std::string scoreType;  // The game mode's name.
    int score = 0;

    void Members(JsonMembers& member);
};

struct GetMyPositionRequest : Request {
    std::string scoreType;

    void Members(JsonMembers& member);
};

struct ClaimLeaderboardGift : Request {
    std::string mood;  // The mode whose weekly prize is claimed.

    void Members(JsonMembers& member);
};

struct ChangeUsernameRequest : Request {
    std::string new_username;

    void Members(JsonMembers& member);
};

// Asks about another player; that player's id number stands in the place of the own one.
struct WhoIsThisPersonRequest : Request {
    std::string idnumber;

    void Members(JsonMembers& member);
};

struct CarSalePointRequest : Request {
    std::string carName;

    void Members(JsonMembers& member);
};

}  // namespace dravelin
