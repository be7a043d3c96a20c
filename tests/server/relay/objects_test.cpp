/*
 * Checks what the relay does with the objects and calls of a room: who may make, move and destroy
 * an object, whom a call reaches, and what is kept for players who join later. Most tests send
 * from one player of a Pair and count what arrives in the other's inbox. States carry a key: a
 * positive one marks a whole state that later changes build on, the same number negated marks
 * changes since that state, and 0 marks a whole state without a key. An object's first state has
 * key 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core_rig.h"
#include "net/realtime/message.h"
#include "net/realtime/room.h"

namespace dravelin::test {
namespace {

using realtime::Message;
using realtime::MessageKind;
using realtime::RpcTarget;
using realtime::Value;

// Members are initialised in the order they are declared, so the rig must stay first and the
// master be admitted before the guest. The actor numbers exist only once Room has run, so the body
// fills them in. With three places by default, a late comer still fits in.
struct Pair {
    CoreRig rig;
    CoreRig::Id master = rig.Admit("M");
    CoreRig::Id guest = rig.Admit("G");
    int masterActor = 0;
    int guestActor = 0;

    explicit Pair(int maxPlayers = 3) {
        rig.Room("Room_1", {master, guest}, maxPlayers);
        masterActor = rig.ActorOf(master);
        guestActor = rig.ActorOf(guest);
    }
};

TEST(Objects, OnlyTheOwnerMakesMovesAndDestroysItsObjects) {
    Pair p;
    // A player's view numbers start at its actor number times 1000: actor 1 has 1001 for its first
    // car, actor 2 has 2001.
    const int masterCar = p.masterActor * 1000 + 1;
    const int guestCar = p.guestActor * 1000 + 1;
    struct Case {
        const char* what;
        Message sent;
    };
    const Case dropped[] = {
        {"a view of another player's numbers", Spawn(guestCar, "Cars/Skala")},
        {"a scene view's number", Spawn(5, "Cars/Skala")},
        {"a template outside the vehicle folders", Spawn(masterCar, "Screens/Garage")},
        {"a way out of the folder", Spawn(masterCar, "Cars/../Screens/Garage")},
        {"the folder itself", Spawn(masterCar, "Cars/")},
    };
    for (const Case& c : dropped) {
        p.rig.Send(p.master, c.sent);
        EXPECT_EQ(p.rig.Count(p.guest, MessageKind::Spawn), 0) << c.what;
    }

    // The same number was refused three times above with bad templates; that it works now shows
    // that a refused spawn does not use it up.
    p.rig.Send(p.master, Spawn(masterCar, "Cars/Skala", {Value(1.0f)}));
    ASSERT_EQ(p.rig.Count(p.guest, MessageKind::Spawn), 1);
    p.rig.Send(p.master, Spawn(masterCar, "Cars/Skala", {Value(1.0f)}));
    // The inbox was not emptied in between, so a count that stays at 1 means that the second spawn
    // added nothing.
    EXPECT_EQ(p.rig.Count(p.guest, MessageKind::Spawn), 1) << "a number in use";

    p.rig.Send(p.guest, State(masterCar, {Value(9.0f)}));
    p.rig.Send(p.guest, {MessageKind::DestroyObject, {Value(masterCar)}});
    EXPECT_EQ(p.rig.Count(p.master, MessageKind::StateUpdate), 0) << "another's state";
    EXPECT_EQ(p.rig.Count(p.master, MessageKind::Despawn), 0) << "another's destruction";

    // One message for a tick's states; the relay passes on only the sender's own.
    const auto entry = [](int viewId, float value) {
        return Value(Value::List{Value(viewId), Value(0), Value(Value::List{Value(Value::List{Value(value)})})});
    };
    // Two entries go in, one for the master's car and one with a number from the guest's range.
    // The message must arrive with one entry, so the foreign one is cut out without losing the
    // rest.
    p.rig.Send(p.master, {MessageKind::ObjectState, {Value(Value::List{entry(masterCar, 2), entry(guestCar, 3)})}});
    ASSERT_EQ(p.rig.Count(p.guest, MessageKind::StateUpdate), 1);
    EXPECT_EQ(p.rig.Of(p.guest, MessageKind::StateUpdate)[0].fields[1].AsList()->size(), 1u);
    EXPECT_FALSE(p.rig.reliability[p.guest].back()) << "states go unreliably";
    p.rig.Send(p.master, {MessageKind::DestroyObject, {Value(masterCar)}});
    EXPECT_EQ(p.rig.Count(p.guest, MessageKind::Despawn), 1);
}

TEST(Objects, ALateComerGetsTheObjectsAtTheirLatestStateThenTheKeptCallsInOrder) {
    Pair p;
    const int car = p.masterActor * 1000 + 1;
    p.rig.Send(p.master, Spawn(car, "Cars/Skala", {Value(1.0f)}));
    // View 1 takes calls although no test spawns it. The buffered targets are kept for late
    // comers, and plain Others is not.
    p.rig.Send(p.master, Call(1, "NetworkPlayerSpawnedRPC", RpcTarget::OthersBuffered, {Value(car)}));
    p.rig.Send(p.master, Call(1, "Unkept", RpcTarget::Others, {}));
    p.rig.Send(p.guest, Call(1, "GuestCall", RpcTarget::AllBuffered, {}));
    p.rig.Send(p.master, Call(car, "CarCall", RpcTarget::AllBuffered, {Value("x")}));
    // Of these four states only the first may be kept. The second holds changes since key 2, the
    // third has a gap in a whole state, and the fourth has two parts where the object has one. So
    // the late comer must see 5.0 with key 2.
    p.rig.Send(p.master, Parts(car, 2, {Value(Value::List{Value(5.0f)})}));
    p.rig.Send(p.master, Parts(car, -2, {Value(Value::List{Value(6.0f)})}));
    p.rig.Send(p.master, Parts(car, 0, {Value(Value::List{Value()})}));
    p.rig.Send(p.master, Parts(car, 3, {Value(), Value()}));

    const CoreRig::Id late = p.rig.Admit("L");
    p.rig.Send(late, {MessageKind::JoinRoom, {Value("Room_1")}});
    std::vector<std::string> seen;
    // Other kinds of message in the inbox are passed over; the order of the spawn and the calls is
    // what counts.
    for (const Message& message : p.rig.Take(late)) {
        if (message.kind == MessageKind::Spawn) {
            seen.push_back("spawn");
            EXPECT_EQ(message.fields[11], Value(Value::List{Value(Value::List{Value(5.0f)})}))
                << "the latest whole state; changes are not kept, and a whole state with a gap or the wrong count of "
                   "parts is dropped";
            EXPECT_EQ(message.fields[12], Value(2)) << "with its key, for the changes that follow it";
        }
        if (message.kind == MessageKind::RpcCall) seen.push_back(*message.fields[2].AsText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"spawn", "NetworkPlayerSpawnedRPC", "GuestCall", "CarCall"}));

    // The guest leaves: its calls go; the master's object and calls stay.
    p.rig.core.Closed(p.guest);
    const CoreRig::Id later = p.rig.Admit("L2");
    p.rig.Send(later, {MessageKind::JoinRoom, {Value("Room_1")}});
    // Three calls were kept, and GuestCall went with the guest, which leaves
    // NetworkPlayerSpawnedRPC and CarCall.
    EXPECT_EQ(p.rig.Count(later, MessageKind::RpcCall), 2);
    EXPECT_EQ(p.rig.Count(later, MessageKind::Spawn), 1);
}

TEST(Objects, KeyStatesGoReliablyAndChangesOnlyAgainstTheKeyKept) {
    Pair p;
    const int car = p.masterActor * 1000 + 1;
    p.rig.Send(p.master, Spawn(car, "Cars/Skala", {Value(1.0f), Value(2)}));
    p.rig.Take(p.guest);
    struct Case {
        const char* what;
        realtime::Message sent;
        bool passed;
        bool reliable;
    };
    // An empty value stands for one that has not changed: here the first value stays and the
    // second becomes 3.
    const Value::List changed{Value(Value::List{Value(), Value(3)})};
    // The order matters, because each case builds on the key that the cases before it left.
    // Changes since key 1 pass until key 2 is taken, and are dropped from then on. The last case
    // fails because a key state must be whole, with no value left empty.
    const Case cases[] = {
        {"changes since the first state, key 1", Parts(car, -1, changed), true, false},
        {"a key state", Parts(car, 2, {Value(Value::List{Value(1.5f), Value(2)})}), true, true},
        {"changes since a key that is no longer kept", Parts(car, -1, changed), false, false},
        {"changes since the key kept", Parts(car, -2, changed), true, false},
        {"changes of another shape", Parts(car, -2, {Value(Value::List{Value()})}), false, false},
        {"an unchanged part", Parts(car, -2, {Value()}), true, false},
        {"a key state with a gap", Parts(car, 3, {Value(Value::List{Value(), Value(2)})}), false, false},
    };
    for (const Case& c : cases) {
        p.rig.Send(p.master, c.sent);
        // This must be an ASSERT: with no message, the list of flags is empty and back() below
        // would be undefined.
        ASSERT_EQ(p.rig.Count(p.guest, MessageKind::StateUpdate), c.passed ? 1 : 0) << c.what;
        if (c.passed) {
            EXPECT_EQ(p.rig.reliability[p.guest].back(), c.reliable) << c.what;
        }
        p.rig.Take(p.guest);
    }
}

// The announcement that a late comer gets carries the latest key state besides the object's path and pose, so a key
// state that fits in a message may not fit in the announcement: it is refused, not kept past what a client can read.
TEST(Objects, AKeyStateIsKeptOnlyWhileLateComersCanReadTheAnnouncement) {
    Pair p;
    const int car = p.masterActor * 1000 + 1;
    // The path of 155 characters makes the announcement longer than the state message, which does
    // not carry it.
    p.rig.Send(p.master, Spawn(car, "Cars/" + std::string(150, 'S'), {Value(1)}));
    const auto keyState = [&](int key, int longTexts) {
        Value::List values(longTexts, Value(std::string(250, 'x')));
        values.emplace_back(std::string(150, 'y'));
        return Parts(car, key, {Value(std::move(values))});
    };
    // 13 long texts make 13 * 250 + 150 = 3400 characters and pass; 15 make 3900 and do not.
    for (const auto& [key, longTexts, passed] : {std::tuple{2, 13, true}, std::tuple{3, 15, false}}) {
        p.rig.Take(p.guest);
        const Message sent = keyState(key, longTexts);
        // Shows that the larger state is within what a client may send, so its refusal must come
        // from the announcement's size.
        ASSERT_LE(realtime::EncodeMessage(sent).size(), realtime::kMaxClientMessageBytes)
            << "a state a client may send";
        p.rig.Send(p.master, sent);
        // The refused state does not reach the guest either, so present players and late comers
        // stay on the same key.
        EXPECT_EQ(p.rig.Count(p.guest, MessageKind::StateUpdate), passed ? 1 : 0) << longTexts;
    }

    const CoreRig::Id late = p.rig.Admit("L");
    p.rig.Send(late, {MessageKind::JoinRoom, {Value("Room_1")}});
    const std::vector<Message> spawns = p.rig.Of(late, MessageKind::Spawn);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].fields[12], Value(2)) << "the last key state that fits";
    EXPECT_LE(realtime::EncodeMessage(spawns[0]).size(), realtime::kMaxMessageBytes);
}

TEST(Objects, ARoomKeepsAtMostItsShareOfCalls) {
    RelayLimits limits;
    limits.maxBufferedCalls = 5;
    CoreRig rig(limits);
    const CoreRig::Id master = rig.Admit("M");
    const CoreRig::Id guest = rig.Admit("G");
    rig.Room("Room_1", {master, guest}, 3);
    // Eight calls against a limit of five: going over it stops none from being passed on.
    for (int i = 0; i < 8; ++i) rig.Send(master, Call(1, "Traffic", RpcTarget::OthersBuffered, {Value(i)}));
    EXPECT_EQ(rig.Count(guest, MessageKind::RpcCall), 8) << "all are passed on";

    const CoreRig::Id late = rig.Admit("L");
    rig.Send(late, {MessageKind::JoinRoom, {Value("Room_1")}});
    EXPECT_EQ(rig.Count(late, MessageKind::RpcCall), 5) << "but only so many are kept";
}

TEST(Objects, CallsGoWhereTheyAreAimedAndOnlyToViewsThatExist) {
    Pair p;
    const CoreRig::Id third = p.rig.Admit("T");
    p.rig.Send(third, {MessageKind::JoinRoom, {Value("Room_1")}});
    // Empties what the third player's arrival left, so the counts below start from nothing.
    p.rig.Take(p.master);
    p.rig.Take(p.guest);

    p.rig.Send(p.guest, Call(1, "ToMaster", RpcTarget::MasterClient, {}));
    EXPECT_EQ(p.rig.Count(p.master, MessageKind::RpcCall), 1);
    EXPECT_EQ(p.rig.Count(third, MessageKind::RpcCall), 0);
    EXPECT_EQ(*p.rig.Of(p.master, MessageKind::RpcCall)[0].fields[0].AsInt(), p.guestActor) << "sender named";
    p.rig.Take(p.master);

    // Each of these three would reach the master if it were accepted: the first names a view in
    // the master's range that was never spawned, the second has no method name, and the third has
    // a bad target.
    p.rig.Send(p.guest, Call(p.masterActor * 1000 + 7, "NoSuchObject", RpcTarget::Others, {}));
    p.rig.Send(p.guest, Call(1, "", RpcTarget::Others, {}));
    p.rig.Send(p.guest, Call(1, "BadTarget", static_cast<RpcTarget>(9), {}));
    EXPECT_EQ(p.rig.Count(p.master, MessageKind::RpcCall), 0);

    p.rig.Send(p.guest, Call(1, "All", RpcTarget::All, {}));
    EXPECT_EQ(p.rig.Count(p.master, MessageKind::RpcCall), 1);
    // All reaches the other players; the relay does not send the call back to the one who made it.
    EXPECT_EQ(p.rig.Count(p.guest, MessageKind::RpcCall), 0) << "the sender ran it already";
}

}  // namespace
}  // namespace dravelin::test
