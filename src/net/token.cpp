/*
 * Signs JSON objects as web tokens with HS512 and a shared key, checks such tokens, and makes the
 * random hex text that serves as a key. SignToken throws when it fails, while VerifyToken returns
 * nothing for a token it does not accept.
 */
#include "net/token.h"

#include <jwt.h>
#include <sodium.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace dravelin {
namespace {

constexpr std::size_t kKeyBytes = 32;

struct JwtFree {
    void operator()(jwt_t* jwt) const { jwt_free(jwt); }
};
using JwtHandle = std::unique_ptr<jwt_t, JwtFree>;

// The library's strings come from C allocation, which the default deleter's `delete` does not
// match.
struct TextFree {
    void operator()(char* text) const { std::free(text); }
};
using JwtText = std::unique_ptr<char, TextFree>;

const unsigned char* KeyBytes(const std::string& key) {
    return reinterpret_cast<const unsigned char*>(key.data());
}

}  // namespace

std::string SignToken(const Json& payload, std::string_view key) {
    if (!payload.IsObject()) throw std::runtime_error("a token's payload must be an object");
    if (key.empty()) throw std::runtime_error("a token needs a key");
    jwt_t* raw = nullptr;
    if (jwt_new(&raw) != 0) throw std::runtime_error("no memory for a token");
    // Owns the token from here on, so each throw below still frees it.
    JwtHandle jwt(raw);
    const std::string text = payload.Dump();
    if (jwt_add_grants_json(jwt.get(), text.c_str()) != 0) throw std::runtime_error("the payload cannot be signed");
    const std::string keyText(key);
    if (jwt_set_alg(jwt.get(), JWT_ALG_HS512, KeyBytes(keyText), static_cast<int>(keyText.size())) != 0) {
        throw std::runtime_error("the token's key was refused");
    }
    JwtText token(jwt_encode_str(jwt.get()));
    if (!token) throw std::runtime_error("the token could not be signed");
    // Copied into the returned string before the handle frees the library's text.
    return token.get();
}

std::optional<Json> VerifyToken(std::string_view token, std::string_view key) {
    if (key.empty() || token.empty()) return std::nullopt;
    // A view need not end in a null character, which the library's C string requires.
    const std::string tokenText(token);
    const std::string keyText(key);
    jwt_t* raw = nullptr;
    // The library also accepts HS256 and HS384 under the same key, so the algorithm is checked on its own.
    if (jwt_decode(&raw, tokenText.c_str(), KeyBytes(keyText), static_cast<int>(keyText.size())) != 0) {
        return std::nullopt;
    }
    JwtHandle jwt(raw);
    // The signature has matched by now, yet a token signed with HS256 under the right key is still
    // refused.
    if (jwt_get_alg(jwt.get()) != JWT_ALG_HS512) return std::nullopt;
    JwtText grants(jwt_get_grants_json(jwt.get(), nullptr));
    if (!grants) return Json(Json::Object{});
    std::optional<Json> payload = Json::TryParse(grants.get());
    if (!payload || !payload->IsObject()) return std::nullopt;
    return payload;
}

std::string MakeTokenKey() {
    // Gives 64 hex digits for 32 bytes; the signing functions use those characters themselves as
    // the key, without decoding them.
    return RandomHex(kKeyBytes);
}

std::string RandomHex(std::size_t count) {
    // A repeated call returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("no source of random numbers");
    std::vector<unsigned char> bytes(count);
    randombytes_buf(bytes.data(), bytes.size());
    // One character more than the digits, for the null that sodium_bin2hex writes: 2 bytes need 5,
    // and 4 remain after pop_back.
    std::string hex(count * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    sodium_memzero(bytes.data(), bytes.size());
    hex.pop_back();
    return hex;
}

}  // namespace dravelin
