#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace dravelin::realtime {

inline constexpr std::size_t kNonceBytes = 32;
inline constexpr std::size_t kProofBytes = 32;

using Nonce = std::array<std::uint8_t, kNonceBytes>;
using Proof = std::array<std::uint8_t, kProofBytes>;

// A fresh random challenge.
Nonce MakeNonce();

// A keyed hash of the relay's challenge: it shows that the client holds the key without sending it, and is of no use
// for another challenge.
Proof ProveKey(std::string_view sharedKey, std::span<const std::uint8_t> nonce);

// In constant time.
bool ProofMatches(std::string_view sharedKey, std::span<const std::uint8_t> nonce, std::span<const std::uint8_t> proof);

}  // namespace dravelin::realtime
