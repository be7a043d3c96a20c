/*
 * Checks the binary form of relay messages by sending them through EncodeMessage and
 * DecodeMessage. Good messages must come back equal, and malformed ones must give no message at
 * all. A long run of mangled bytes then holds the decoder to a stricter rule: whatever it accepts
 * must encode to the very same bytes. The last test covers properties, which travel as a flat list
 * of keys and values and are merged into a stored set. Small helpers build the nested lists of an
 * object state.
 */
#include "net/realtime/message.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace dravelin::realtime {
namespace {

// Empty when the decoder refuses what the encoder wrote.
std::optional<Message> RoundTrip(const Message& message) {
    return DecodeMessage(EncodeMessage(message));
}

// The states of a tick: view id, key and parts of each object.
Value StateEntry(int viewId, int key, Value::List parts) {
    return Value(Value::List{Value(viewId), Value(key), Value(std::move(parts))});
}

// The message has a single field, a list with one entry for each object, so several objects can
// share one message.
Message States(Value::List entries) {
    return {MessageKind::ObjectState, {Value(std::move(entries))}};
}

// Takes ints so that cases can mix enum values and hex numbers without a cast for each.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (const int value : values) bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

TEST(Message, EveryTypeComesBackAsItWent) {
    // The values sit at the edges: both ends of the 32-bit range, a negative number, a float below
    // the smallest normal one, a text outside ASCII, and None both as a value and as a whole part.
    const Message messages[] = {
        {MessageKind::JoinLobby, {}},
        {MessageKind::KickPlayer, {Value(std::numeric_limits<std::int32_t>::min())}},
        {MessageKind::KickPlayer, {Value(std::numeric_limits<std::int32_t>::max())}},
        {MessageKind::KickPlayer, {Value(-1)}},
        {MessageKind::SetRoomFlags, {Value(true), Value(false)}},
        {MessageKind::SetPlayerProps, {Value(Value::List{Value("Ready"), Value(false), Value("gone"), Value()})}},
        {MessageKind::Rpc, {Value(1001), Value("NetworkPlayerSpawnedRPC"), Value(3), Value(Value::List{Value(1001)})}},
        States({StateEntry(
            2003, -4,
            {Value(Value::List{Value(-0.0f), Value(1e-38f), Value(3.5f), Value(true), Value(7), Value("é"), Value()}),
             Value(Value::List{}), Value()})}),
    };
    for (const Message& message : messages) {
        const std::optional<Message> decoded = RoundTrip(message);
        // The kind is printed as a number to tell which message failed.
        ASSERT_TRUE(decoded) << static_cast<int>(message.kind);
        EXPECT_EQ(*decoded, message);
    }
}

TEST(Message, AnythingButOneWellFormedMessageIsDropped) {
    // A valid message to start from: the cases below cut its last byte off or add a zero behind
    // it, so only the length is wrong.
    const std::vector<std::uint8_t> kick = EncodeMessage({MessageKind::KickPlayer, {Value(2)}});
    std::vector<std::uint8_t> trailing = kick;
    trailing.push_back(0);
    const float notFinite[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity()};

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Many cases put well-encoded values into a message whose kind does not take them, so the
    // refusal must come from checking the fields against the kind. Others break a limit by the
    // least amount, such as a text or a message one byte over its maximum.
    std::vector<Case> cases = {
        {"nothing", {}},
        {"an unknown kind", Bytes({200})},
        {"cut short", std::vector<std::uint8_t>(kick.begin(), kick.end() - 1)},
        {"trailing bytes", trailing},
        {"a field missing", EncodeMessage({MessageKind::SetRoomFlags, {Value(true)}})},
        {"a field too many", EncodeMessage({MessageKind::KickPlayer, {Value(2), Value(3)}})},
        {"a float for a number", EncodeMessage({MessageKind::KickPlayer, {Value(2.0f)}})},
        {"a flag for a number", EncodeMessage({MessageKind::KickPlayer, {Value(true)}})},
        {"a list in the state's values",
         EncodeMessage(States({StateEntry(1001, 0, {Value(Value::List{Value(Value::List{})})})}))},
        {"a state without its view",
         EncodeMessage({MessageKind::ObjectState, {Value(Value::List{Value(Value::List{Value(Value::List{})})})}})},
        {"a property that is a list",
         EncodeMessage({MessageKind::SetPlayerProps, {Value(Value::List{Value("k"), Value(Value::List{})})}})},
        {"a property key twice", EncodeMessage({MessageKind::SetPlayerProps,
                                                {Value(Value::List{Value("k"), Value(1), Value("k"), Value(2)})}})},
        {"a key without its value", EncodeMessage({MessageKind::SetPlayerProps, {Value(Value::List{Value("k")})}})},
        {"a text too long", EncodeMessage({MessageKind::JoinRoom, {Value(std::string(kMaxTextBytes + 1, 'a'))}})},
        {"a list longer than its bytes", Bytes({static_cast<int>(MessageKind::LoadScene), 6, 0xFF, 0xFF, 0x03})},
        {"a number of six bytes",
         Bytes({static_cast<int>(MessageKind::KickPlayer), 3, 0x80, 0x80, 0x80, 0x80, 0x80, 1})},
        {"nesting too deep",
         EncodeMessage(
             {MessageKind::RoomList,
              {Value(Value::List{Value(Value::List{Value(Value::List{Value(Value::List{Value(Value::List{})})})})})}})},
        {"an object made without its whole state",
         EncodeMessage({MessageKind::Instantiate,
                        {Value(1001), Value("Cars/Skala"), Value(0.0f), Value(0.0f), Value(0.0f), Value(0.0f),
                         Value(0.0f), Value(0.0f), Value(1.0f), Value(0), Value(Value::List{Value()})}})},
        {"longer than a message may be", std::vector<std::uint8_t>(kMaxMessageBytes + 1, 0)},
    };
    // The value in front is an ordinary 1.0, so it is the second one that has to be noticed: each
    // value of a part is checked, not just the first.
    for (const float number : notFinite)
        cases.push_back(
            {"a float that is not finite",
             EncodeMessage(States({StateEntry(1001, 0, {Value(Value::List{Value(1.0f), Value(number)})})}))});
    for (const Case& c : cases) EXPECT_FALSE(DecodeMessage(c.bytes)) << c.what;
}

// Bytes as an attacker might send them: good messages with bytes changed, cut or doubled.
TEST(Message, MangledBytesAreEitherDroppedOrReadExactlyAsWritten) {
    // The seeds cover different shapes: properties with a list of keys, an object with a nested
    // state, and a call with a negative argument.
    const std::vector<std::vector<std::uint8_t>> seeds = {
        EncodeMessage(
            {MessageKind::CreateRoom,
             {Value("Room_1"), Value(2), Value(true), Value(true), Value(true),
              Value(PropertiesToList({{"scene", Value("HighwayNight")}})), Value(Value::List{Value("scene")})}}),
        EncodeMessage({MessageKind::Instantiate,
                       {Value(1001), Value("Cars/Skala"), Value(1.25f), Value(0.0f), Value(0.0f), Value(0.0f),
                        Value(0.0f), Value(0.0f), Value(1.0f), Value(0),
                        Value(Value::List{Value(Value::List{Value(0.5f), Value(3), Value(false)})})}}),
        EncodeMessage(
            {MessageKind::Rpc, {Value(1), Value("KickPlayerRPC"), Value(0), Value(Value::List{Value(-300)})}}),
    };
    // The start value is fixed, so each run mangles the same bytes and a failing round can be
    // repeated.
    std::uint64_t state = 20260302;
    auto next = [&state] {
        // A linear congruential generator modulo 2 to the 64. Its low bits repeat after short
        // periods, so the shift by 33 keeps the upper 31.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(state >> 33);
    };
    int decoded = 0;
    for (int round = 0; round < 200000; ++round) {
        std::vector<std::uint8_t> bytes = seeds[next() % seeds.size()];
        // One to four changes are made on top of each other, each at a place drawn anew because
        // the length may have changed.
        for (int change = 0, changes = 1 + static_cast<int>(next() % 4); change < changes; ++change) {
            const std::size_t at = next() % bytes.size();
            switch (next() % 4) {
                case 0:
                    bytes[at] = static_cast<std::uint8_t>(next());
                    break;
                case 1:
                    // Keeps at + 1 bytes, so at least one is left and the next modulo by the size
                    // never divides by zero.
                    bytes.resize(at + 1);
                    break;
                case 2:
                    bytes.insert(bytes.begin() + static_cast<long>(at), static_cast<std::uint8_t>(next()));
                    break;
                default:
                    bytes.insert(bytes.end(), bytes.begin(), bytes.begin() + static_cast<long>(at));
                    break;
            }
        }
        if (const std::optional<Message> message = DecodeMessage(bytes)) {
            ++decoded;
            // Being decoded is not enough. Equal bytes mean that the decoder ignored nothing and
            // accepted no second spelling of the same message.
            ASSERT_EQ(EncodeMessage(*message), bytes) << "round " << round;
        }
    }
    // If nearly every round were refused, the comparison above would hardly ever run and the test
    // would pass without showing much.
    EXPECT_GT(decoded, 1000) << "the mangling left enough messages whole to say something";
}

TEST(Message, PropertiesTravelAsPairsAndANoneRemoves) {
    // The None of "bots" must survive the trip through the list, since it is what tells the
    // receiver to remove the key.
    const Properties properties = {{"Ready", Value(true)}, {"scene", Value("HighwaySunny")}, {"bots", Value()}};
    EXPECT_EQ(PropertiesFromList(PropertiesToList(properties)), properties);

    Properties stored = {{"Ready", Value(false)}, {"bots", Value(true)}};
    // Ready goes from false to true, scene is added, and bots is erased rather than stored as
    // None.
    MergeProperties(stored, properties);
    EXPECT_EQ(stored, (Properties{{"Ready", Value(true)}, {"scene", Value("HighwaySunny")}}));
}

}  // namespace
}  // namespace dravelin::realtime
