#include "net/realtime/message.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace dravelin::realtime {
namespace {

std::optional<Message> RoundTrip(const Message& message) {
    return DecodeMessage(EncodeMessage(message));
}

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (const int value : values) bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

TEST(Message, EveryTypeComesBackAsItWent) {
    const Message messages[] = {
        {MessageKind::JoinLobby, {}},
        {MessageKind::KickPlayer, {Value(std::numeric_limits<std::int32_t>::min())}},
        {MessageKind::KickPlayer, {Value(std::numeric_limits<std::int32_t>::max())}},
        {MessageKind::KickPlayer, {Value(-1)}},
        {MessageKind::SetRoomFlags, {Value(true), Value(false)}},
        {MessageKind::SetPlayerProps, {Value(Value::List{Value("Ready"), Value(false), Value("gone"), Value()})}},
        {MessageKind::Rpc, {Value(1001), Value("NetworkPlayerSpawnedRPC"), Value(3), Value(Value::List{Value(1001)})}},
        {MessageKind::ObjectState,
         {Value(2003), Value(Value::List{Value(Value::List{Value(-0.0f), Value(1e-38f), Value(3.5f), Value(true),
                                                           Value(7), Value("é")}),
                                         Value(Value::List{})})}},
    };
    for (const Message& message : messages) {
        const std::optional<Message> decoded = RoundTrip(message);
        ASSERT_TRUE(decoded) << static_cast<int>(message.kind);
        EXPECT_EQ(*decoded, message);
    }
}

TEST(Message, AnythingButOneWellFormedMessageIsDropped) {
    const std::vector<std::uint8_t> kick = EncodeMessage({MessageKind::KickPlayer, {Value(2)}});
    std::vector<std::uint8_t> trailing = kick;
    trailing.push_back(0);
    const float notFinite[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity()};

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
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
         EncodeMessage(
             {MessageKind::ObjectState, {Value(1001), Value(Value::List{Value(Value::List{Value(Value::List{})})})}})},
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
         EncodeMessage({MessageKind::RoomList,
                        {Value(Value::List{Value(Value::List{Value(Value::List{Value(Value::List{})})})})}})},
        {"longer than a message may be", std::vector<std::uint8_t>(kMaxMessageBytes + 1, 0)},
    };
    for (const float number : notFinite)
        cases.push_back(
            {"a float that is not finite",
             EncodeMessage({MessageKind::ObjectState,
                            {Value(1001), Value(Value::List{Value(Value::List{Value(1.0f), Value(number)})})}})});
    for (const Case& c : cases) EXPECT_FALSE(DecodeMessage(c.bytes)) << c.what;
}

TEST(Message, PropertiesTravelAsPairsAndANoneRemoves) {
    const Properties properties = {{"Ready", Value(true)}, {"scene", Value("HighwaySunny")}, {"bots", Value()}};
    EXPECT_EQ(PropertiesFromList(PropertiesToList(properties)), properties);

    Properties stored = {{"Ready", Value(false)}, {"bots", Value(true)}};
    MergeProperties(stored, properties);
    EXPECT_EQ(stored, (Properties{{"Ready", Value(true)}, {"scene", Value("HighwaySunny")}}));
}

}  // namespace
}  // namespace dravelin::realtime
