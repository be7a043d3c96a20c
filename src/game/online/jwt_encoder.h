#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/scrambled.h"

namespace dravelin {

// The handshake's tokens: HS512 under the key shared with the game server. The key comes from the settings, is held
// scrambled, and neither it nor a token is ever logged.
class JWTEncoder {
public:
    static inline Scrambled<std::string> secretKey;

    // The verified payload as JSON text; empty when the token is not one of ours.
    static std::string Decode(std::string_view token);
    // Throws std::runtime_error when there is no key.
    static std::string Encode(const Json& payload);
};

}  // namespace dravelin
