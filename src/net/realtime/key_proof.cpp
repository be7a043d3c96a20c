/*
 * Makes the random challenge and the keyed hash that answers it, both with libsodium. ProveKey
 * first turns the shared key into a hash key of fixed size, then hashes the nonce under it;
 * ProofMatches repeats that and compares.
 */
#include "net/realtime/key_proof.h"

#include <sodium.h>

#include <stdexcept>

namespace dravelin::realtime {
namespace {

// Keeps the proof apart from any other use of the same key.
constexpr std::string_view kContext = "dravelin realtime relay admission v1";

void EnsureSodium() {
    if (sodium_init() < 0) throw std::runtime_error("the random source cannot be opened");
}

}  // namespace

Nonce MakeNonce() {
    EnsureSodium();
    Nonce nonce;
    randombytes_buf(nonce.data(), nonce.size());
    return nonce;
}

Proof ProveKey(std::string_view sharedKey, std::span<const std::uint8_t> nonce) {
    EnsureSodium();
    std::array<std::uint8_t, crypto_generichash_KEYBYTES> key;
    // The secret goes in as the message and the context as the key, so a secret of any length will
    // do.
    crypto_generichash(key.data(), key.size(), reinterpret_cast<const unsigned char*>(sharedKey.data()),
                       sharedKey.size(), reinterpret_cast<const unsigned char*>(kContext.data()), kContext.size());
    Proof proof;
    crypto_generichash(proof.data(), proof.size(), nonce.data(), nonce.size(), key.data(), key.size());
    sodium_memzero(key.data(), key.size());
    return proof;
}

bool ProofMatches(std::string_view sharedKey, std::span<const std::uint8_t> nonce,
                  std::span<const std::uint8_t> proof) {
    // The comparison below reads kProofBytes from both sides, so a shorter span must not reach it.
    if (proof.size() != kProofBytes) return false;
    const Proof expected = ProveKey(sharedKey, nonce);
    return sodium_memcmp(expected.data(), proof.data(), kProofBytes) == 0;
}

}  // namespace dravelin::realtime
