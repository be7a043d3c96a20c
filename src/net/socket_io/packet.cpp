/*
 * Turns packets into the text of websocket frames and back, and reads heartbeat times out of a
 * greeting. Both EncodeEvent and EncodeAck go through EncodePacket, which puts the transport's
 * message digit in front; DecodePacket expects that digit already removed. Decoding checks shape
 * as well as syntax, so a caller may index an event's data without looking again.
 */
#include "net/socket_io/packet.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dravelin::socket_io {
namespace {

// Ack ids are counters; more digits than this are not one.
constexpr std::size_t kMaxIdDigits = 15;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr double kMillisecond = 0.001;

// NaN is turned away first because std::clamp would hand it back unchanged. For pingInterval,
// 25000 gives 25, while 500 gives 0.5 and is raised to 1.
double Seconds(const Json& greeting, std::string_view member, double fallback, double shortest, double longest) {
    const Json* milliseconds = greeting.Find(member);
    if (!milliseconds || !milliseconds->IsNumber() || std::isnan(milliseconds->AsNumber())) return fallback;
    return std::clamp(milliseconds->AsNumber() * kMillisecond, shortest, longest);
}

}  // namespace

std::string EncodePacket(const Packet& packet) {
    std::string text(1, static_cast<char>(EnginePacket::Message));
    text += static_cast<char>('0' + static_cast<int>(packet.type));
    // The default namespace is left unwritten. An event with id 7 and data ["a"] becomes 427["a"],
    // and in the namespace "/x" it becomes 42/x,7["a"].
    if (packet.space != "/") text += packet.space + ",";
    if (packet.id) text += std::to_string(*packet.id);
    if (!packet.data.IsNull()) text += packet.data.Dump();
    return text;
}

std::string EncodeEvent(std::string_view name, const Json::Array& arguments, std::optional<std::int64_t> ackId) {
    Json::Array data{Json(name)};
    data.insert(data.end(), arguments.begin(), arguments.end());
    return EncodePacket({.type = PacketType::Event, .id = ackId, .data = Json(std::move(data))});
}

std::string EncodeAck(std::int64_t id, const Json::Array& arguments) {
    return EncodePacket({.type = PacketType::Ack, .id = id, .data = Json(arguments)});
}

std::optional<Packet> DecodePacket(std::string_view text) {
    if (text.empty() || text[0] < '0' || text[0] > '6') return std::nullopt;
    Packet packet;
    packet.type = static_cast<PacketType>(text[0] - '0');
    if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck) return std::nullopt;
    std::size_t at = 1;

    if (at < text.size() && text[at] == '/') {
        const std::size_t comma = text.find(',', at);
        // Without a comma the rest of the text is the namespace, so id and data stay unset.
        packet.space = std::string(text.substr(at, comma == std::string_view::npos ? text.npos : comma - at));
        at = comma == std::string_view::npos ? text.size() : comma + 1;
    }
    std::size_t digits = 0;
    while (at + digits < text.size() && IsDigit(text[at + digits])) ++digits;
    // Fifteen digits always fit in 64 bits, so the conversion below cannot overflow and its result
    // needs no check.
    if (digits > kMaxIdDigits) return std::nullopt;
    if (digits > 0) {
        std::int64_t id = 0;
        std::from_chars(text.data() + at, text.data() + at + digits, id);
        packet.id = id;
        at += digits;
    }
    if (at < text.size()) {
        std::optional<Json> data = Json::TryParse(text.substr(at));
        if (!data) return std::nullopt;
        packet.data = std::move(*data);
    }

    // The server takes element 0 of an event as its name without checking it again, so that shape
    // has to be settled here.
    switch (packet.type) {
        case PacketType::Event:
            if (!packet.data.IsArray() || packet.data.AsArray().empty() || !packet.data.AsArray()[0].IsText()) {
                return std::nullopt;
            }
            break;
        case PacketType::Ack:
            if (!packet.id || !packet.data.IsArray()) return std::nullopt;
            break;
        default:
            break;
    }
    return packet;
}

Heartbeat ReadHeartbeat(const Json& greeting) {
    return {.intervalSeconds = Seconds(greeting, "pingInterval", kDefaultPingIntervalSeconds,
                                       kShortestPingIntervalSeconds, kLongestPingIntervalSeconds),
            .timeoutSeconds = Seconds(greeting, "pingTimeout", kDefaultPingTimeoutSeconds, kShortestPingTimeoutSeconds,
                                      kLongestPingTimeoutSeconds)};
}

}  // namespace dravelin::socket_io
