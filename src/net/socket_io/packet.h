#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace dravelin::socket_io {

// The transport's packets, each one websocket text frame: a type digit and the rest.
enum class EnginePacket : char {
    Open = '0',
    Close = '1',
    Ping = '2',
    Pong = '3',
    Message = '4',
    Upgrade = '5',
    Noop = '6',
};

// What a message of the transport carries.
enum class PacketType {
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    Error = 4,
    BinaryEvent = 5,
    BinaryAck = 6,
};

struct Packet {
    PacketType type = PacketType::Event;
    std::string space = "/";
    std::optional<std::int64_t> id;
    Json data;  // Null when the packet carries none.
};

// How often the client pings, and how long it waits for the answer, as a server's greeting names them in
// milliseconds. Each is kept within bounds, so that a greeting of 0 neither pings every frame nor drops the connection
// at once, and one of hours never leaves a dead server unnoticed. What the greeting leaves out, or names as no number,
// keeps its default.
inline constexpr double kDefaultPingIntervalSeconds = 25;
inline constexpr double kDefaultPingTimeoutSeconds = 20;
inline constexpr double kShortestPingIntervalSeconds = 1;
inline constexpr double kLongestPingIntervalSeconds = 300;
inline constexpr double kShortestPingTimeoutSeconds = 1;
inline constexpr double kLongestPingTimeoutSeconds = 120;

struct Heartbeat {
    double intervalSeconds = kDefaultPingIntervalSeconds;
    double timeoutSeconds = kDefaultPingTimeoutSeconds;
};

Heartbeat ReadHeartbeat(const Json& greeting);

// With the transport's message digit in front.
std::string EncodePacket(const Packet& packet);
std::string EncodeEvent(std::string_view name, const Json::Array& arguments, std::optional<std::int64_t> ackId = {});
std::string EncodeAck(std::int64_t id, const Json::Array& arguments);

// The text after the message digit. Nothing for text that is not a packet, for binary packets, which this protocol
// never needs, for an event without a name and for an acknowledgement without an id.
std::optional<Packet> DecodePacket(std::string_view text);

}  // namespace dravelin::socket_io
