/*
 * Asks a time server for the time with a single UDP exchange and turns the answer into
 * milliseconds. QuerySntp looks the name up, sends the request and waits on an io_context of its
 * own, then hands the received bytes to ReadSntpAnswer, which checks and converts them. Every
 * failure in the query, an unusable answer included, is thrown to the one handler at its end,
 * which logs it.
 */
#include <utility>
// Boost 1.74 needs <utility> before its own headers.
#include "net/sntp.h"

#include <array>
#include <boost/asio.hpp>
#include <chrono>

#include "engine/core/log.h"

namespace dravelin {
namespace {

namespace asio = boost::asio;
using asio::ip::udp;

constexpr std::uint8_t kClientRequest = 27;  // No leap warning, version 3, mode 3: a client.
constexpr int kServerMode = 4;
constexpr std::size_t kTransmitOffset = 40;

// The caller makes sure that four bytes lie at the offset. The casts come before the shifts, so a
// first byte of 0x80 or more does not reach the sign bit of an int.
std::uint32_t ReadBigEndian(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(bytes[offset]) << 24 | static_cast<std::uint32_t>(bytes[offset + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[offset + 2]) << 8 | bytes[offset + 3];
}

}  // namespace

std::optional<std::uint64_t> ReadSntpAnswer(std::span<const std::uint8_t> answer) {
    if (answer.size() < kSntpPacketBytes) return std::nullopt;
    if ((answer[0] & 0x7) != kServerMode) return std::nullopt;
    if (answer[1] == 0) return std::nullopt;
    const std::uint64_t seconds = ReadBigEndian(answer, kTransmitOffset);
    const std::uint64_t fraction = ReadBigEndian(answer, kTransmitOffset + 4);
    if (seconds == 0 && fraction == 0) return std::nullopt;
    // The fraction counts units of 1/2^32 second: 0x80000000 gives 500 ms. Its product with 1000
    // stays below 2^42, and the shift rounds down.
    return seconds * 1000 + ((fraction * 1000) >> 32);
}

std::optional<std::uint64_t> QuerySntp(const std::string& host, int port, double timeoutSeconds) {
    try {
        asio::io_context io;
        udp::resolver resolver(io);
        const auto found = resolver.resolve(udp::v4(), host, std::to_string(port));
        if (found.empty()) throw std::runtime_error("no address");
        udp::socket socket(io, udp::v4());
        // A connected UDP socket takes datagrams from this address and port only.
        socket.connect(*found.begin());

        std::array<std::uint8_t, kSntpPacketBytes> request{};
        request[0] = kClientRequest;
        socket.send(asio::buffer(request));

        std::array<std::uint8_t, kSntpPacketBytes * 2> answer{};
        std::size_t received = 0;
        bool done = false;
        boost::system::error_code failure = asio::error::timed_out;
        socket.async_receive(asio::buffer(answer), [&](const boost::system::error_code& error, std::size_t bytes) {
            done = true;
            failure = error;
            received = bytes;
        });
        // The receive is the only work here, so this returns as soon as it completes or when the
        // time is up. The name lookup above blocks outside this limit.
        io.run_for(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(timeoutSeconds)));
        if (!done) throw std::runtime_error("no answer in time");
        if (failure) throw std::runtime_error(failure.message());
        const auto time = ReadSntpAnswer(std::span<const std::uint8_t>(answer.data(), received));
        if (!time) throw std::runtime_error("the answer is not a usable time");
        return time;
    } catch (const std::exception& error) {
        Log::Error("The time server {} gave no time: {}", host, error.what());
        return std::nullopt;
    }
}

}  // namespace dravelin
