/*
 * Checks whom the relay lets in and what makes it send a connection away. A connection gets a
 * challenge on opening, answers it with a proof of the key, and is then welcomed or refused; room
 * requests count only after that. CoreRig hands the messages straight to the core and records its
 * answers and closings, so the tests read inboxes and the closed set. Time is the rig's own clock,
 * which moves only by Advance.
 */
#include <gtest/gtest.h>

#include "core_rig.h"
#include "net/realtime/room.h"

namespace dravelin::test {
namespace {

using realtime::DisconnectCause;
using realtime::Message;
using realtime::MessageKind;
using realtime::Value;

// Gives the cause only when there is exactly one refusal since the last Take, and -1 for none or
// several, so a refusal sent twice does not pass as one.
int RefusalOf(CoreRig& rig, CoreRig::Id id) {
    const std::vector<Message> refusals = rig.Of(id, MessageKind::Refused);
    return refusals.size() == 1 ? *refusals[0].fields[0].AsInt() : -1;
}

TEST(Admission, OnlyAProofOfTheKeyOverItsOwnChallengeIsWelcomed) {
    CoreRig rig;
    const CoreRig::Id good = rig.Open();
    const CoreRig::Id wrongKey = rig.Open();
    const CoreRig::Id wrongVersion = rig.Open();
    const CoreRig::Id replayed = rig.Open();
    for (const CoreRig::Id id : {good, wrongKey})
        for (const Message& challenge : rig.Of(id, MessageKind::Challenge))
            EXPECT_EQ(challenge.fields[0].AsText()->find(kRelayKey), std::string::npos) << "the key never travels";

    rig.Hello(good, kRelayKey);
    rig.Hello(wrongKey, "a key that someone guessed");
    rig.Hello(wrongVersion, kRelayKey, 2);
    // The good connection's proof, sent again on another connection, proves nothing there.
    rig.inbox[replayed] = rig.Of(good, MessageKind::Challenge);
    // Hello takes the nonce from the inbox, which now holds the other connection's challenge, so
    // the key is right but the proof is over the wrong nonce.
    rig.Hello(replayed, kRelayKey);

    EXPECT_EQ(rig.Count(good, MessageKind::Welcome), 1);
    EXPECT_FALSE(rig.closed.count(good));
    for (const CoreRig::Id refused : {wrongKey, wrongVersion, replayed}) {
        EXPECT_EQ(RefusalOf(rig, refused), static_cast<int>(DisconnectCause::Refused));
        EXPECT_EQ(rig.Count(refused, MessageKind::Welcome), 0);
        EXPECT_TRUE(rig.closed.count(refused));
    }
    // Four connections were opened, but refused ones do not count as clients.
    EXPECT_EQ(rig.core.ClientCount(), 1);
}

TEST(Admission, ANewcomerMustProveTheKeyFirstAndSoon) {
    CoreRig rig;
    const CoreRig::Id eager = rig.Open();
    rig.Send(eager, CreateRoom("Room_1"));
    EXPECT_TRUE(rig.closed.count(eager)) << "asking for a room before the proof ends the connection";
    EXPECT_EQ(rig.core.RoomCount(), 0);

    const CoreRig::Id slow = rig.Open();
    // Advance alone tells the core nothing; Tick passes it the time. The connection is still
    // waited for at 4 seconds and closed at 6, so the limit lies between the two.
    rig.Advance(4);
    rig.core.Tick(rig.now);
    EXPECT_FALSE(rig.closed.count(slow));
    rig.Advance(2);
    rig.core.Tick(rig.now);
    EXPECT_TRUE(rig.closed.count(slow));
}

TEST(Admission, AFullRelaySaysSo) {
    RelayLimits limits;
    limits.maxClients = 1;
    CoreRig rig(limits);
    rig.Admit();
    const CoreRig::Id late = rig.Open();
    rig.Hello(late, kRelayKey);
    EXPECT_EQ(RefusalOf(rig, late), static_cast<int>(DisconnectCause::ServerFull));
    EXPECT_TRUE(rig.closed.count(late));
}

TEST(Admission, AClientThatFloodsIsCutShortAndThenSentAway) {
    RelayLimits limits;
    limits.messagesPerSecond = 10;
    limits.messageBurst = 20;
    CoreRig rig(limits);
    const CoreRig::Id sender = rig.Admit();
    const CoreRig::Id hearer = rig.Admit();
    rig.Room("Room_1", {sender, hearer});

    // Three messages of the burst went on the proof, the name and the room.
    for (int i = 0; i < 40; ++i) rig.Send(sender, Call(1, "Ping", realtime::RpcTarget::Others, {Value(i)}));
    // The clock stands still during the loop, so nothing refills: 20 less those 3 lets 17 of the
    // 40 calls through, and the rest are dropped.
    EXPECT_EQ(rig.Count(hearer, MessageKind::RpcCall), 17);
    rig.Take(hearer);

    // At 10 messages a second, 2.5 seconds would add 25, but the bucket holds no more than 20, so
    // 20 of the next 40 calls pass.
    rig.Advance(2.5);
    for (int i = 0; i < 40; ++i) rig.Send(sender, Call(1, "Ping", realtime::RpcTarget::Others, {Value(i)}));
    EXPECT_EQ(rig.Count(hearer, MessageKind::RpcCall), 20) << "the bucket filled again while it was quiet";
    EXPECT_FALSE(rig.closed.count(sender)) << "a burst now and then is no flood";
    rig.Take(hearer);

    // Each step refills one message and sends ten, so about nine go over the limit every time.
    // That lasts at most 30 steps, or 3 seconds, and stops as soon as the relay closes the
    // connection.
    for (int step = 0; step < 30 && !rig.closed.count(sender); ++step) {
        rig.Advance(0.1);
        for (int i = 0; i < 10; ++i) rig.Send(sender, Call(1, "Ping", realtime::RpcTarget::Others, {Value(i)}));
    }
    EXPECT_TRUE(rig.closed.count(sender)) << "kept far over the rate";
    EXPECT_EQ(rig.Count(hearer, MessageKind::PlayerLeft), 1) << "and so left its room";
}

TEST(Admission, BytesThatAreNoMessageChangeNothing) {
    CoreRig rig;
    const CoreRig::Id master = rig.Admit();
    const CoreRig::Id other = rig.Admit();
    rig.Room("Room_1", {master, other});
    rig.Send(master, Spawn(1001, "Cars/Skala", {Value(1.0f)}));
    rig.Take(other);

    // A valid state to start from, so that the float is its one flaw. The bytes of 1.0f, 00 00 80
    // 3F, become 00 00 C0 7F, a NaN.
    std::vector<std::uint8_t> notFinite = realtime::EncodeMessage(State(1001, {Value(1.0f)}));
    // The float's four bytes are the last: make them a NaN.
    notFinite[notFinite.size() - 1] = 0x7F;
    notFinite[notFinite.size() - 2] = 0xC0;
    rig.SendBytes(master, notFinite);
    // Next come a message one byte over the limit, a kick without its field, a call with a
    // fraction for its target, and a kick whose field is text instead of a number.
    rig.SendBytes(master, std::vector<std::uint8_t>(realtime::kMaxMessageBytes + 1, 1));
    rig.SendBytes(master, {static_cast<std::uint8_t>(MessageKind::KickPlayer)});
    rig.Send(master, {MessageKind::Rpc, {Value(1001), Value("m"), Value(0.5f), Value(Value::List{})}});
    rig.Send(master, {MessageKind::KickPlayer, {Value("2")}});

    EXPECT_TRUE(rig.Take(other).empty());
    EXPECT_FALSE(rig.closed.count(master));
    // The car takes a proper state afterwards, so none of the bad messages removed it or cost its
    // owner the connection.
    rig.Send(master, State(1001, {Value(2.0f)}));
    EXPECT_EQ(rig.Count(other, MessageKind::StateUpdate), 1) << "and the sender is still heard";
}

}  // namespace
}  // namespace dravelin::test
