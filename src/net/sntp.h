#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace dravelin {

inline constexpr int kSntpPort = 123;
inline constexpr double kSntpTimeoutSeconds = 3.0;
inline constexpr std::size_t kSntpPacketBytes = 48;

// The transmit time of an answer, in milliseconds since 1900-01-01 00:00 UTC. Nothing for an answer that is short,
// not a server's, of stratum 0 (a refusal) or without a transmit time.
std::optional<std::uint64_t> ReadSntpAnswer(std::span<const std::uint8_t> answer);

// One query: a name lookup, one 48-byte request and at most `timeoutSeconds` for the answer. Blocks the caller;
// a failure is logged and gives nothing.
std::optional<std::uint64_t> QuerySntp(const std::string& host, int port = kSntpPort,
                                       double timeoutSeconds = kSntpTimeoutSeconds);

}  // namespace dravelin
