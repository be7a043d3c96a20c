/*
 * Signs and verifies with the key as it stands at each call; without one, decoding gives the same
 * empty text as a failed verification, while encoding throws.
 */
#include "game/online/jwt_encoder.h"

#include <stdexcept>

#include "net/token.h"

namespace dravelin {

std::string JWTEncoder::Decode(std::string_view token) {
    const std::string key = secretKey.Value();
    if (key.empty()) return {};
    const std::optional<Json> payload = VerifyToken(token, key);
    return payload ? payload->Dump() : std::string();
}

std::string JWTEncoder::Encode(const Json& payload) {
    const std::string key = secretKey.Value();
    if (key.empty()) throw std::runtime_error("no token key is configured");
    return SignToken(payload, key);
}

}  // namespace dravelin
