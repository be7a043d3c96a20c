/*
 * Checks the text form of Socket.IO packets in both directions: exact strings from the encoders,
 * and type, id, namespace and data from DecodePacket. Further tests feed it texts that must give
 * no packet, and read the heartbeat from a greeting, whose times come in milliseconds and are
 * compared in seconds.
 */
#include "net/socket_io/packet.h"

#include <gtest/gtest.h>

namespace dravelin::socket_io {
namespace {

TEST(Packet, EventsAndAcknowledgementsRoundTrip) {
    // The digits in front run together: 4 for an Engine.IO message, 2 for an event, then 12 as the
    // acknowledgement id.
    EXPECT_EQ(EncodeEvent("GET_USER", {Json::Parse(R"({"a":null})")}, 12), R"(4212["GET_USER",{"a":null}])");
    EXPECT_EQ(EncodeEvent("NEW_TOKEN", {Json()}), R"(42["NEW_TOKEN",null])");
    EXPECT_EQ(EncodeAck(7, {Json::Parse(R"({"status":1})")}), R"(437[{"status":1}])");
    EXPECT_EQ(EncodePacket({.type = PacketType::Connect}), "40");

    // Decoding starts behind the Engine.IO digit, so this 212 is type 2 with id 12, where the
    // encoder wrote 4212.
    const auto event = DecodePacket(R"(212["GET_USER",{"a":1},2])");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->type, PacketType::Event);
    EXPECT_EQ(event->id, 12);
    EXPECT_EQ(event->data.AsArray().size(), 3u);

    const auto spaced = DecodePacket(R"(2/admin,5["x"])");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->space, "/admin");
    EXPECT_EQ(spaced->id, 5);

    const auto ack = DecodePacket(R"(30[{"status":3}])");
    ASSERT_TRUE(ack);
    // Zero is a real id and must not be taken for a missing one, which makes an acknowledgement
    // malformed.
    EXPECT_EQ(ack->id, 0);
    EXPECT_EQ(ack->data.AsArray()[0]["status"], Json(3));
    EXPECT_TRUE(DecodePacket("0"));
    EXPECT_TRUE(DecodePacket(R"(4"not allowed")"));
}

TEST(Packet, MalformedTextIsNoPacket) {
    // An event needs an array that begins with its name, and an acknowledgement needs both an id
    // and an array.
    const char* cases[] = {
        "",
        "9",
        "x",
        R"(2{"not":"an array"})",
        "2[]",
        "2[1,2]",
        R"(2["unclosed")",
        R"(3["no id"])",
        "31{}",
        R"(51-["binary",{"_placeholder":true,"num":0}])",
        R"(2123456789012345678["too long an id"])",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DecodePacket(text));
    }
}

// A greeting names the heartbeat in milliseconds; one that would ping every frame, drop at once or wait for ever on a
// dead server is kept within bounds, and one that names no number keeps the default.
TEST(Packet, TheGreetingsHeartbeatStaysWithinBounds) {
    // 1500.5 ms becomes 1.5005 s; a quoted number counts as no number.
    const struct {
        const char* greeting;
        double intervalSeconds;
        double timeoutSeconds;
    } cases[] = {
        {R"({"sid":"1","pingInterval":25000,"pingTimeout":5000})", 25, 5},
        {R"({"pingInterval":1500.5,"pingTimeout":60000})", 1.5005, 60},
        {R"({"pingInterval":0,"pingTimeout":0})", kShortestPingIntervalSeconds, kShortestPingTimeoutSeconds},
        {R"({"pingInterval":-25000,"pingTimeout":-1})", kShortestPingIntervalSeconds, kShortestPingTimeoutSeconds},
        {R"({"pingInterval":1e300,"pingTimeout":86400000})", kLongestPingIntervalSeconds, kLongestPingTimeoutSeconds},
        {R"({"pingInterval":"25000","pingTimeout":null})", kDefaultPingIntervalSeconds, kDefaultPingTimeoutSeconds},
        {R"({"sid":"1"})", kDefaultPingIntervalSeconds, kDefaultPingTimeoutSeconds},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.greeting);
        const Heartbeat heartbeat = ReadHeartbeat(Json::Parse(c.greeting));
        EXPECT_DOUBLE_EQ(heartbeat.intervalSeconds, c.intervalSeconds);
        EXPECT_DOUBLE_EQ(heartbeat.timeoutSeconds, c.timeoutSeconds);
    }
}

}  // namespace
}  // namespace dravelin::socket_io
