/*
 * Ties the parts nested in server replies to their wire keys, and picks a board row's score by
 * mode.
 */
#include "game/online/reply_parts.h"

#include "game/online/wire_member.h"

namespace dravelin {

void GiftData::Members(JsonMembers& member) {
    WireMember(member, "type", type);
    WireMember(member, "value", value);
}

void LeaderboardGiftData::Members(JsonMembers& member) {
    // The inherited type and value sit beside ranking and mood in one flat object, so the base
    // uses the same member.
    GiftData::Members(member);
    WireMember(member, "ranking", ranking);
    WireMember(member, "mood", mood);
}

void WeeklyGift::Members(JsonMembers& member) {
    WireMember(member, "type", type);
    WireMember(member, "value", value);
}

// An unknown mode, such as 4 or -1, gives 0, which a caller cannot tell from a real score of 0.
int LeaderboardPlayerData::GetScoreForMode(int mode) const {
    switch (mode) {
        case 0:
            return oneWayScore;
        case 1:
            return twoWayScore;
        case 2:
            return timeAttackScore;
        case 3:
            return bombScore;
        default:
            return 0;
    }
}

void LeaderboardPlayerData::Members(JsonMembers& member) {
    WireMember(member, "row", row);
    WireMember(member, "idnumber", idnumber);
    WireMember(member, "username", username);
    // The score keys differ from the field names, so renaming a field leaves the wire format
    // unchanged.
    WireMember(member, "OneWay", oneWayScore);
    WireMember(member, "TwoWay", twoWayScore);
    WireMember(member, "TimeAttack", timeAttackScore);
    WireMember(member, "Bomb", bombScore);
}

void LeaderboardWinnerData::Members(JsonMembers& member) {
    WireMember(member, "username", username);
    WireMember(member, "ranking", ranking);
    // The prize is a part of its own under this key, with its own type and value.
    WireMember(member, "prize", prize);
}

void DataToRestore::Members(JsonMembers& member) {
    WireMember(member, "cars", cars);
    WireMember(member, "gold", gold);
    WireMember(member, "cash", cash);
    WireMember(member, "xp", xp);
}

void ReplyInfo::Members(JsonMembers& member) {
    WireMember(member, "username", username);
    WireMember(member, "reply", reply);
}

}  // namespace dravelin
