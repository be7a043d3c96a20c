#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace dravelin {

// Signed tokens of the game server's handshake: HS512 under a key that the server and its players share. The key and
// the tokens are secrets and never logged.

// The payload must be a JSON object. Throws std::runtime_error when it is not, or when signing fails.
std::string SignToken(const Json& payload, std::string_view key);

// The payload, when the token is signed with HS512 under this key. Any other algorithm, "none" included, is refused.
std::optional<Json> VerifyToken(std::string_view token, std::string_view key);

// A fresh random key for a server that has none: 64 hexadecimal digits.
std::string MakeTokenKey();
// Random bytes as hexadecimal digits, from the system's source of secrets.
std::string RandomHex(std::size_t bytes);

}  // namespace dravelin
