/*
 * Drives the relay's rules for rooms through a CoreRig: a test admits clients, sends messages as
 * them and reads back what the core answered. The answers pile up per client until Take clears
 * them, so a check for exactly one message depends on what was taken before it. Failures are
 * compared by their numeric ErrorCode, other results by message kind and by position in the
 * message's fields. A change to the layout of a message must therefore be followed here.
 */
#include <gtest/gtest.h>

#include "core_rig.h"
#include "net/realtime/room.h"

namespace dravelin::test {
namespace {

using realtime::ErrorCode;
using realtime::Message;
using realtime::MessageKind;
using realtime::Value;

// Copies the client's RoomFailed messages before Take clears what it has received, so the next
// call sees only what the next request caused. A single failure gives its code, which is the
// second field; none or several give -1 instead.
int FailureOf(CoreRig& rig, CoreRig::Id id) {
    const std::vector<Message> failures = rig.Of(id, MessageKind::RoomFailed);
    rig.Take(id);
    return failures.size() == 1 ? *failures[0].fields[1].AsInt() : -1;
}

// One relay serves the whole test, and its three rooms are added step by step: Full, Closed, Open.
// The order matters, since each check relies on which rooms exist at that point, and the refused
// requests in between must not use up a place.
TEST(Rooms, CreatingAndJoiningFailWithTheirReasons) {
    RelayLimits limits;
    limits.maxRooms = 3;
    CoreRig rig(limits);
    const CoreRig::Id a = rig.Admit("A");
    const CoreRig::Id b = rig.Admit("B");
    const CoreRig::Id c = rig.Admit("C");
    const CoreRig::Id d = rig.Admit("D");
    const CoreRig::Id e = rig.Admit("E");
    const CoreRig::Id f = rig.Admit("F");

    rig.Send(c, {MessageKind::JoinRandomRoom, {}});
    EXPECT_EQ(FailureOf(rig, c), static_cast<int>(ErrorCode::NoRoomFound)) << "random, with no room";
    rig.Send(c, {MessageKind::JoinRoom, {Value("Nowhere")}});
    EXPECT_EQ(FailureOf(rig, c), static_cast<int>(ErrorCode::NoRoomFound));
    for (const int badSize : {0, 5}) {
        rig.Send(c, CreateRoom("Odd", badSize));
        EXPECT_EQ(FailureOf(rig, c), static_cast<int>(ErrorCode::InvalidOperation)) << badSize << " players";
    }
    rig.Send(c, CreateRoom("Bad\nname"));
    EXPECT_EQ(FailureOf(rig, c), static_cast<int>(ErrorCode::InvalidOperation));

    // Two players fill this room, so a third is refused for lack of space. The same name then
    // serves the check for a taken one.
    rig.Room("Full", {a, b});
    rig.Send(c, {MessageKind::JoinRoom, {Value("Full")}});
    EXPECT_EQ(FailureOf(rig, c), static_cast<int>(ErrorCode::RoomFull));
    rig.Send(c, CreateRoom("Full"));
    EXPECT_EQ(FailureOf(rig, c), static_cast<int>(ErrorCode::NameTaken));
    // The name is new and the relay has space for more rooms, so the refusal comes from the sender
    // still being in Full.
    rig.Send(a, CreateRoom("Another"));
    EXPECT_EQ(FailureOf(rig, a), static_cast<int>(ErrorCode::InvalidOperation)) << "one room at a time";

    rig.Room("Closed", {c});
    // The sender made this room and is its master, so the flags are obeyed. The room has one
    // player and a free place, so the join below fails because it is closed and not because it is
    // full.
    rig.Send(c, {MessageKind::SetRoomFlags, {Value(false), Value(true)}});
    rig.Send(d, {MessageKind::JoinRoom, {Value("Closed")}});
    EXPECT_EQ(FailureOf(rig, d), static_cast<int>(ErrorCode::RoomClosed));
    rig.Send(d, {MessageKind::JoinRandomRoom, {}});
    EXPECT_EQ(FailureOf(rig, d), static_cast<int>(ErrorCode::NoRoomFound)) << "random passes closed and full rooms";

    rig.Room("Open", {d});
    // Full and Closed still exist, so the name in the answer shows that the random join picked the
    // one room able to take a player.
    rig.Send(e, {MessageKind::JoinRandomRoom, {}});
    ASSERT_EQ(rig.Count(e, MessageKind::RoomJoined), 1);
    EXPECT_EQ(*rig.Of(e, MessageKind::RoomJoined)[0].fields[0].AsText(), "Open");
    // Full, Closed and Open make three, the limit set at the top. The sender is in no room and the
    // name is free, so only the number of rooms can refuse this.
    rig.Send(f, CreateRoom("Fourth"));
    EXPECT_EQ(FailureOf(rig, f), static_cast<int>(ErrorCode::TooManyRooms));
    EXPECT_EQ(rig.core.RoomCount(), 3);
}

TEST(Rooms, TheMasterPassesOnAndAnEmptyRoomGoesFromTheLobby) {
    CoreRig rig;
    const CoreRig::Id first = rig.Admit("First");
    const CoreRig::Id second = rig.Admit("Second");
    const CoreRig::Id third = rig.Admit("Third");
    const CoreRig::Id browsing = rig.Admit("Browsing");
    rig.Send(browsing, {MessageKind::JoinLobby, {}});
    rig.Send(first, CreateRoom("Room_7", 3, {{"scene", Value("HighwaySunny")}, {"secret", Value(1)}}));
    rig.Send(second, {MessageKind::JoinRoom, {Value("Room_7")}});
    rig.Send(third, {MessageKind::JoinRoom, {Value("Room_7")}});

    // The lobby was joined before the room existed, so earlier lists can show fewer players and
    // the last one is read. In an entry, index 1 is the number of players, 5 tells whether the
    // room is gone and 6 holds the properties.
    const std::vector<Message> listed = rig.Of(browsing, MessageKind::RoomList);
    ASSERT_FALSE(listed.empty());
    const Value::List entry = *listed.back().fields[0].AsList()->at(0).AsList();
    EXPECT_EQ(*entry[1].AsInt(), 3) << "players";
    EXPECT_EQ(realtime::PropertiesFromList(*entry[6].AsList()),
              (realtime::Properties{{"scene", Value("HighwaySunny")}}))
        << "only the keys listed for the lobby";
    rig.Take(browsing);
    // What was heard while the room filled is dropped, so the counts below cover only the first
    // player's leaving.
    for (const CoreRig::Id id : {first, second, third}) rig.Take(id);

    rig.Send(first, {MessageKind::LeaveRoom, {}});
    EXPECT_EQ(rig.Count(first, MessageKind::RoomLeft), 1);
    for (const CoreRig::Id stayer : {second, third}) {
        ASSERT_EQ(rig.Count(stayer, MessageKind::MasterChanged), 1);
        EXPECT_EQ(*rig.Of(stayer, MessageKind::MasterChanged)[0].fields[0].AsInt(), rig.ActorOf(second))
            << "the longest in the room";
    }
    // Here the connection ends without a LeaveRoom message, and the room is passed on just the
    // same. The third player has already heard of the second as master, so the last message is the
    // one to read.
    rig.core.Closed(second);
    EXPECT_EQ(*rig.Of(third, MessageKind::MasterChanged).back().fields[0].AsInt(), rig.ActorOf(third));
    // Cleared just before the last player goes, so the single list that follows can only be about
    // the end of the room.
    rig.Take(browsing);
    rig.core.Closed(third);
    EXPECT_EQ(rig.core.RoomCount(), 0);
    const std::vector<Message> gone = rig.Of(browsing, MessageKind::RoomList);
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0].fields[0].AsList()->at(0).AsList()->at(5), Value(true)) << "removed from the list";
}

// There are no inactive members: a race of two would be held by a player who has gone.
TEST(Rooms, APlayerWhoLeavesIsGoneAtOnceAndTheirPlaceIsFreeAgain) {
    CoreRig rig;
    const CoreRig::Id first = rig.Admit("First");
    const CoreRig::Id second = rig.Admit("Second");
    const CoreRig::Id third = rig.Admit("Third");
    rig.Room("Pair", {first, second});
    rig.Send(third, {MessageKind::JoinRoom, {Value("Pair")}});
    EXPECT_EQ(FailureOf(rig, third), static_cast<int>(ErrorCode::RoomFull));
    rig.Take(first);

    rig.Send(second, {MessageKind::LeaveRoom, {}});
    ASSERT_EQ(rig.Count(first, MessageKind::PlayerLeft), 1);
    EXPECT_EQ(*rig.Of(first, MessageKind::PlayerLeft)[0].fields[0].AsInt(), rig.ActorOf(second));
    // The same request that was refused above now succeeds. FailureOf has already taken that
    // refusal, so a count of zero failures speaks for this join alone.
    rig.Send(third, {MessageKind::JoinRoom, {Value("Pair")}});
    EXPECT_EQ(rig.Count(third, MessageKind::RoomJoined), 1);
    EXPECT_EQ(rig.Count(third, MessageKind::RoomFailed), 0);
}

// Each of these is obeyed from the master and from no one else.
TEST(Rooms, KicksScenesAndRoomChangesComeOnlyFromTheMaster) {
    struct Case {
        const char* what;
        Message asked;
        MessageKind heard;  // What the others hear when it is obeyed.
    };
    const Case cases[] = {
        {"room properties",
         {MessageKind::SetRoomProps, {Value(Value::List{Value("bots"), Value(true)})}},
         MessageKind::RoomProps},
        {"room flags", {MessageKind::SetRoomFlags, {Value(false), Value(true)}}, MessageKind::RoomFlags},
        {"scene", {MessageKind::LoadScene, {Value("HighwaySunny")}}, MessageKind::SceneLoad},
    };
    // Each case has a relay of its own, so a room closed in one cannot affect the next. The
    // watcher never asks for anything, so what it hears was passed on by the relay. The guest asks
    // first, while the count must still be zero, and the master's request then brings it to one.
    for (const Case& c : cases) {
        CoreRig rig;
        const CoreRig::Id master = rig.Admit("M");
        const CoreRig::Id guest = rig.Admit("G");
        const CoreRig::Id watcher = rig.Admit("W");
        rig.Room("Room_1", {master, guest, watcher}, 3);
        rig.Send(guest, c.asked);
        EXPECT_EQ(rig.Count(watcher, c.heard), 0) << c.what << " from a guest";
        rig.Send(master, c.asked);
        EXPECT_EQ(rig.Count(watcher, c.heard), 1) << c.what << " from the master";
    }

    CoreRig rig;
    const CoreRig::Id master = rig.Admit("M");
    const CoreRig::Id guest = rig.Admit("G");
    rig.Room("Room_1", {master, guest});
    rig.Send(guest, {MessageKind::KickPlayer, {Value(rig.ActorOf(master))}});
    EXPECT_EQ(rig.Count(master, MessageKind::RoomLeft), 0) << "a guest kicks no one";
    // This comes from the master, whose request for HighwaySunny was passed on above, so it is the
    // scene's name that is refused.
    rig.Send(master, {MessageKind::LoadScene, {Value("Showroom")}});
    EXPECT_EQ(rig.Count(guest, MessageKind::SceneLoad), 0) << "a scene off the list is not loaded";
    rig.Send(master, {MessageKind::KickPlayer, {Value(rig.ActorOf(guest))}});
    ASSERT_EQ(rig.Count(guest, MessageKind::RoomLeft), 1);
    EXPECT_EQ(rig.Of(guest, MessageKind::RoomLeft)[0].fields[0], Value(true)) << "told it was kicked";
    EXPECT_EQ(rig.Count(master, MessageKind::PlayerLeft), 1);
}

TEST(Rooms, TwoPlayersOfOneNicknameAreTwoActorsAndAKickTakesOnlyTheOther) {
    CoreRig rig;
    const CoreRig::Id master = rig.Admit("Ayla");
    const CoreRig::Id guest = rig.Admit("Ayla");
    rig.Send(master, CreateRoom("Room_1"));
    rig.Send(guest, {MessageKind::JoinRoom, {Value("Room_1")}});
    // Field 7 is the list of players, each a list that starts with the actor number. The numbers
    // must differ, since the nicknames cannot tell these two apart.
    const Value::List players = *rig.Of(guest, MessageKind::RoomJoined).at(0).fields[7].AsList();
    ASSERT_EQ(players.size(), 2u) << "a line for each";
    EXPECT_NE(players[0].AsList()->at(0), players[1].AsList()->at(0));
    EXPECT_EQ(rig.Count(master, MessageKind::PlayerEntered), 1);
    rig.Take(master);

    rig.Send(master, {MessageKind::KickPlayer, {Value(rig.ActorOf(master))}});
    EXPECT_EQ(rig.Count(master, MessageKind::RoomLeft), 0) << "the master does not kick itself";
    // The target is given by actor number. If it were matched by nickname, the master would have
    // to leave as well.
    rig.Send(master, {MessageKind::KickPlayer, {Value(rig.ActorOf(guest))}});
    EXPECT_EQ(rig.Count(guest, MessageKind::RoomLeft), 1);
    EXPECT_EQ(rig.Count(master, MessageKind::RoomLeft), 0);
    EXPECT_EQ(rig.core.RoomCount(), 1);
}

TEST(Rooms, TheLobbysListComesInPartsThatEachFitInAMessage) {
    CoreRig rig;
    constexpr int kRooms = 40;
    // Each room needs a player of its own to make it, since a player can be in only one. The scene
    // is shown in the lobby, so forty rooms bring at least 40 x 250 = 10000 characters, which must
    // be split into three parts or more.
    for (int i = 0; i < kRooms; ++i)
        rig.Send(rig.Admit(), CreateRoom("Room_" + std::to_string(i), 2, {{"scene", Value(std::string(250, 'h'))}}));
    const CoreRig::Id browsing = rig.Admit("Browsing");
    rig.Send(browsing, {MessageKind::JoinLobby, {}});
    std::size_t listed = 0;
    const std::vector<Message> parts = rig.Of(browsing, MessageKind::RoomList);
    EXPECT_GT(parts.size(), 2u);
    // Encoding and decoding a part shows that it stays within what a message may hold, and the sum
    // of the sizes shows that the split kept the number of entries.
    for (const Message& part : parts) {
        EXPECT_TRUE(realtime::DecodeMessage(realtime::EncodeMessage(part))) << "a client can read it";
        listed += part.fields[0].AsList()->size();
    }
    EXPECT_EQ(listed, static_cast<std::size_t>(kRooms));
}

TEST(Rooms, PropertiesAreBoundedAndEchoedToTheWholeRoom) {
    CoreRig rig;
    const CoreRig::Id a = rig.Admit("A");
    const CoreRig::Id b = rig.Admit("B");
    rig.Room("Room_1", {a, b});
    rig.Send(a, {MessageKind::SetPlayerProps, {Value(Value::List{Value("Ready"), Value(true)})}});
    for (const CoreRig::Id id : {a, b}) EXPECT_EQ(rig.Count(id, MessageKind::PlayerProps), 1);

    // Forty keys make a flat list of 80 items, key and value in turn. The request after it has
    // only three keys but 3 x 250 = 750 characters of values, so it tests size rather than number.
    // The other player's messages are not taken in between, so its count stays at the one from the
    // valid request.
    Value::List tooMany;
    for (int i = 0; i < 40; ++i) {
        tooMany.emplace_back("key" + std::to_string(i));
        tooMany.emplace_back(i);
    }
    rig.Send(a, {MessageKind::SetPlayerProps, {Value(tooMany)}});
    rig.Send(a, {MessageKind::SetPlayerProps,
                 {Value(Value::List{Value("long"), Value(std::string(250, 'x')), Value("longer"),
                                    Value(std::string(250, 'y')), Value("longest"), Value(std::string(250, 'z'))})}});
    EXPECT_EQ(rig.Count(b, MessageKind::PlayerProps), 1) << "too many keys or bytes change nothing";
}

}  // namespace
}  // namespace dravelin::test
