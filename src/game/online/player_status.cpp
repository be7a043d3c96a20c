/*
 * Maps the presence record and its nested room to their wire keys, and fills in the usual room
 * size when none is given.
 */
#include "game/online/player_status.h"

#include "game/online/wire_member.h"

namespace dravelin {

// A maxPeople of 0 becomes 6, while 4 stays 4; people is not compared with the maximum.
RoomInfoForFriends::RoomInfoForFriends(std::string room, int people, int maxPeople, std::string roomRegion,
                                       std::string version)
    : roomName(std::move(room)),
      region(std::move(roomRegion)),
      numberOfPeople(people),
      numberOfMaxPeople(maxPeople == 0 ? kDefaultMaxPeople : maxPeople),
      gameVersion(std::move(version)) {}

void RoomInfoForFriends::Members(JsonMembers& member) {
    WireMember(member, "room_name", roomName);
    WireMember(member, "region", region);
    WireMember(member, "num_of_people", numberOfPeople);
    // The replacement of 0 happens in the constructor, not here.
    WireMember(member, "num_of_max_people", numberOfMaxPeople);
    WireMember(member, "game_version", gameVersion);
}

void PlayerStatus::Members(JsonMembers& member) {
    WireMember(member, "state", PlayerState);
    WireMember(member, "room_info", roomInfo);
    WireMember(member, "levelName", levelName);
    WireMember(member, "username", username);
}

}  // namespace dravelin
