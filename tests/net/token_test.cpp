/*
 * Checks SignToken and VerifyToken against each other and against libjwt used directly. The direct
 * calls confirm that signing uses HS512, and make tokens with other algorithms that verification
 * must refuse. The last test covers fresh keys and a payload that cannot be signed.
 */
#include "net/token.h"

#include <gtest/gtest.h>
#include <jwt.h>

#include <cstdlib>
#include <string>

namespace dravelin {
namespace {

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// A token signed by the library alone, as another program would make it.
std::string SignWith(jwt_alg_t algorithm, const std::string& key, const char* grants) {
    jwt_t* jwt = nullptr;
    jwt_new(&jwt);
    jwt_add_grants_json(jwt, grants);
    jwt_set_alg(jwt, algorithm, reinterpret_cast<const unsigned char*>(key.data()), static_cast<int>(key.size()));
    char* text = jwt_encode_str(jwt);
    // A null result from the encoder becomes an empty token; otherwise the text is copied, so the
    // library's buffer can be freed next.
    std::string token = text ? text : "";
    std::free(text);
    jwt_free(jwt);
    return token;
}

TEST(Token, SignedPayloadComesBackWhole) {
    Json payload(Json::Object{});
    payload.Set("sid", "abc");
    payload.Set("exp", 1767225600);
    payload.Set("nested", Json(Json::Array{Json(1), Json("two")}));
    const std::string token = SignToken(payload, kKey);
    const std::optional<Json> verified = VerifyToken(token, kKey);
    ASSERT_TRUE(verified);
    EXPECT_EQ((*verified)["sid"], Json("abc"));
    EXPECT_EQ((*verified)["exp"], Json(1767225600));
    EXPECT_EQ((*verified)["nested"], payload["nested"]);

    // The library's own reading agrees that it is HS512.
    jwt_t* jwt = nullptr;
    // The length is passed by hand and must match the 32 characters of kKey.
    ASSERT_EQ(jwt_decode(&jwt, token.c_str(), reinterpret_cast<const unsigned char*>(kKey), 32), 0);
    EXPECT_EQ(jwt_get_alg(jwt), JWT_ALG_HS512);
    jwt_free(jwt);
}

TEST(Token, OnlyHs512UnderTheSameKeyIsAccepted) {
    const std::string good = SignToken(Json::Parse(R"({"sid":"x"})"), kKey);
    std::string tampered = good;
    // Flips the lowest bit of the payload's second character. The payload starts with {" and so
    // encodes to "ey...", which becomes "ex...": still valid base64, but no longer what was
    // signed.
    tampered[tampered.find('.') + 2] ^= 1;
    const std::string header = "eyJhbGciOiJub25lIiwidHlwIjoiSldUIn0";  // {"alg":"none","typ":"JWT"}
    // The part between the two dots. Joined to the header above with a trailing dot, it makes a
    // three-part token whose signature is empty.
    const std::string body = good.substr(good.find('.') + 1, good.rfind('.') - good.find('.') - 1);

    struct Case {
        const char* what;
        std::string token;
        std::string key;
    };
    // The wrong key is also 32 bytes long, so its contents and not its length must cause the
    // refusal.
    const Case cases[] = {
        {"a wrong key", good, "another key of thirty-two bytes!"},
        {"HS256 under the same key", SignWith(JWT_ALG_HS256, kKey, R"({"sid":"x"})"), kKey},
        {"HS384 under the same key", SignWith(JWT_ALG_HS384, kKey, R"({"sid":"x"})"), kKey},
        {"no signature", header + "." + body + ".", kKey},
        {"a changed payload", tampered, kKey},
        {"not a token", "not.a.token", kKey},
        {"an empty key", good, ""},
        {"nothing", "", kKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(VerifyToken(c.token, c.key));
    }
    // Shows that the refusals above do not come from a check that refuses everything.
    EXPECT_TRUE(VerifyToken(good, kKey));
}

TEST(Token, KeysAreFreshAndLongEnough) {
    const std::string first = MakeTokenKey();
    EXPECT_EQ(first.size(), 64u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(first, MakeTokenKey());
    // The payload must be an object; an array throws even under a good key.
    EXPECT_THROW(SignToken(Json(Json::Array{}), kKey), std::runtime_error);
}

}  // namespace
}  // namespace dravelin
