/*
 * Tests the JSON value type itself: parsing, writing, access and change. Many tests are tables of
 * a text and the exact output expected, and the output is parsed again to show that nothing shifts
 * on a second pass. Members keep their order, whole numbers and fractions stay distinct kinds, and
 * texts come out as valid UTF-8 whatever bytes went in. Malformed, too deep or too long input is
 * refused, as an exception from Parse and as an empty result from TryParse.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace dravelin {
namespace {

TEST(Json, RoundTripsKeepOrderAndKinds) {
    struct Case {
        const char* text;
        const char* dumped;
    };
    // Whole numbers are kept as 64-bit integers; 9223372036854775808 is one too large, becomes a
    // double and gains ".0". A number too small for a double, 1e-400, becomes 0.0. Escapes are
    // resolved on reading: the pair d83d, de00 is the single character U+1F600, four bytes in
    // UTF-8. On writing, quotes, backslashes and control characters are escaped, but the slash is
    // not.
    const Case cases[] = {
        {R"({"b":1,"a":[true,false,null],"c":{"d":"e"}})", R"({"b":1,"a":[true,false,null],"c":{"d":"e"}})"},
        {" \t\r\n[ 1 , -2 ]\n", "[1,-2]"},
        {"[0,-0,0.5,-1.5e-7,1E300,2.0,1e-400]", "[0,0,0.5,-1.5e-07,1e+300,2.0,0.0]"},
        {"[9223372036854775807,-9223372036854775808]", "[9223372036854775807,-9223372036854775808]"},
        {"9223372036854775808", "9223372036854775808.0"},
        {R"("a\"b\\c\/d\b\f\n\r\t\u0001\u001F")", R"("a\"b\\c/d\b\f\n\r\t\u0001\u001f")"},
        {R"("\u00e9\u4E2D\ud83d\ude00")", "\"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\""},
        {"\"\xC3\xA9 raw\"", "\"\xC3\xA9 raw\""},
        // Half a surrogate pair stands for nothing.
        {R"(["\ud800x","\udc00","\ud800\u0041","\ud800"])",
         "[\"\xEF\xBF\xBDx\",\"\xEF\xBF\xBD\",\"\xEF\xBF\xBD"
         "A\",\"\xEF\xBF\xBD\"]"},
        {R"({"a":1,"a":2})", R"({"a":1,"a":2})"},
        {"[[],{}]", "[[],{}]"},
        {"\"\"", "\"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Json parsed = Json::Parse(c.text);
        EXPECT_EQ(parsed.Dump(), c.dumped);
        EXPECT_EQ(Json::Parse(parsed.Dump()), parsed);
    }
    const Json parsed = Json::Parse(R"({"a":1,"a":2,"n":2.5})");
    // Both members survive in the output, as the table shows, yet looking up the name finds the
    // later one.
    EXPECT_EQ(parsed["a"].AsInteger(), 2) << "of two with one name, the later counts";
    EXPECT_TRUE(parsed["n"].IsNumber());
    EXPECT_FALSE(parsed["n"].IsInteger());
}

TEST(Json, FloatsAreWrittenByTheirShortestText) {
    struct Case {
        Json value;
        const char* text;
    };
    // A float is written with the fewest digits that identify it as a float: 0.2f is "0.2", not
    // the longer digits of its value as a double. The ".0" on round values keeps them fractions
    // when read again. NaN and infinity have no JSON form and become null.
    const Case cases[] = {
        {0.2f, "0.2"},
        {1.1f, "1.1"},
        {3.0f, "3.0"},
        {-0.35f, "-0.35"},
        {1e-7f, "1e-07"},
        {0.1, "0.1"},
        {100.0, "100.0"},
        {1e21, "1e+21"},
        {1.0 / 3, "0.3333333333333333"},
        {NAN, "null"},
        {INFINITY, "null"},
        {7, "7"},
        {-7LL, "-7"},
        {std::uint8_t{200}, "200"},
        {true, "true"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.Dump(), c.text);
    EXPECT_EQ(Json::Parse("0.2").AsNumber(), 0.2);
    EXPECT_EQ(static_cast<float>(Json(0.2f).AsNumber()), 0.2f);
}

TEST(Json, TextsThatAreNotUtf8AreMended) {
    struct Case {
        std::string bytes;
        std::string dumped;
    };
    const std::string bad = "\xEF\xBF\xBD";
    // Each byte that cannot be part of a valid character is replaced by U+FFFD on its own, so a
    // character cut after two bytes gives two marks. The literal after \xFF is split because the b
    // would otherwise be read as another hex digit.
    const Case cases[] = {
        {"a\xFF"
         "b",
         "\"a" + bad + "b\""},
        {"\xC0\xAF", "\"" + bad + bad + "\""},                      // An overlong slash.
        {"\xED\xA0\x80", "\"" + bad + bad + bad + "\""},            // An encoded surrogate.
        {"\xF4\x90\x80\x80", "\"" + bad + bad + bad + bad + "\""},  // Past U+10FFFF.
        {"end\xE4\xB8", "\"end" + bad + bad + "\""},                // Cut short.
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
        {std::string("nul\0", 4), "\"nul\\u0000\""},
    };
    for (const Case& c : cases) {
        // Here the bytes enter through the constructor, with no parser to check them. The loop
        // then sends them through Parse, except for the zero byte, which JSON text may not contain
        // unescaped.
        const std::string dumped = Json(c.bytes).Dump();
        EXPECT_EQ(dumped, c.dumped);
        EXPECT_TRUE(Json::TryParse(dumped));
        // Read from the wire, the same bytes are mended the same way, so that what is read writes back unchanged.
        if (c.bytes.find('\0') != std::string::npos) continue;
        const Json read = Json::Parse("\"" + c.bytes + "\"");
        EXPECT_EQ(read.Dump(), c.dumped);
        EXPECT_EQ(Json::Parse(read.Dump()).AsText(), read.AsText());
    }
    // Member names are mended in the same way as values.
    EXPECT_EQ(Json(Json::Object{{"k\xFF", 1}}).Dump(), "{\"k" + bad + "\":1}");
}

TEST(Json, MalformedTextThrows) {
    // Common extensions are refused: trailing commas, comments, single quotes, hexadecimal and a
    // leading plus. 1e400 is well formed but too large for a double, and it throws instead of
    // becoming infinity.
    const char* bad[] = {
        "",           " ",      "[",      "]",     "{",        R"({"a"})", R"({"a":})", R"({"a":1,})", "[1,]",
        "[1 2]",      "[,1]",   "01",     "-01",   "1.",       ".5",       "+1",        "-",           "1e",
        "1e+",        "tru",    "nul",    "truex", "True",     R"("abc)",  R"("\x")",   R"("\u12")",   R"("\u12G4")",
        "\"a\nb\"",   "{1:2}",  "1 2",    "NaN",   "Infinity", "1e400",    "-1e400",    "[1]x",        "'a'",
        R"({"a" 1})", "[\"a\"", "/*c*/1", "0x10",  "\"\\",
    };
    for (const char* text : bad) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text;
        EXPECT_FALSE(Json::TryParse(text)) << text;
    }
    // The length of 4 makes the zero byte part of the text, where it counts as junk after the
    // value.
    EXPECT_THROW(Json::Parse(std::string("[1]\0", 4)), JsonError);
}

TEST(Json, DepthAndSizeAreBounded) {
    // Wraps a 0 in the given number of layers: a depth of 2 with square brackets gives [[0]].
    const auto nested = [](std::size_t depth, const std::string& open, const std::string& close) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += open;
        text += "0";
        for (std::size_t i = 0; i < depth; ++i) text += close;
        return text;
    };
    // The limit itself is still allowed, for lists and objects alike, and one layer more is not.
    EXPECT_NO_THROW(Json::Parse(nested(Json::kMaxDepth, "[", "]")));
    EXPECT_NO_THROW(Json::Parse(nested(Json::kMaxDepth, R"({"a":)", "}")));
    EXPECT_THROW(Json::Parse(nested(Json::kMaxDepth + 1, "[", "]")), JsonError);
    // Deep enough to run any recursive reader out of stack.
    EXPECT_THROW(Json::Parse(nested(100'000, "[", "]")), JsonError);
    EXPECT_THROW(Json::Parse(nested(100'000, R"({"a":)", "}")), JsonError);
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), JsonError);

    // The two quotes count towards the limit, so this text has exactly the greatest size allowed.
    // The single space added below makes it too long, although it carries no meaning.
    const std::string fits = "\"" + std::string(Json::kMaxTextBytes - 2, 'a') + "\"";
    EXPECT_EQ(Json::Parse(fits).AsText().size(), Json::kMaxTextBytes - 2);
    EXPECT_THROW(Json::Parse(fits + " "), JsonError);
    EXPECT_FALSE(Json::TryParse(std::string(Json::kMaxTextBytes * 4, ' ')));
}

TEST(Json, AccessorsAndChanges) {
    Json json = Json::Parse(R"({"n":3,"f":3.0,"h":3.5,"t":"x","l":[1],"o":{}})");
    EXPECT_EQ(json["n"].AsInteger(), 3);
    // 3.0 has a whole value and may be read as an integer, whereas 3.5 throws instead of being
    // rounded. Equality likewise goes by value, so 3 and 3.0 are equal.
    EXPECT_EQ(json["f"].AsInteger(), 3);
    EXPECT_THROW(json["h"].AsInteger(), JsonError);
    EXPECT_EQ(json["n"].AsNumber(), 3.0);
    EXPECT_EQ(json["n"], json["f"]);
    EXPECT_NE(json["n"], json["h"]);
    EXPECT_THROW(json["t"].AsNumber(), JsonError);
    EXPECT_THROW(json["n"].AsText(), JsonError);
    EXPECT_THROW(json["l"].AsObject(), JsonError);
    EXPECT_THROW(json["o"].AsArray(), JsonError);
    EXPECT_THROW(json["t"].AsBool(), JsonError);
    // Looking up a name gives null if it is absent, even on a list, so lookups can be chained
    // without checks. Find returns no pointer in that case, which tells an absent member from one
    // that is null.
    EXPECT_TRUE(json["missing"].IsNull());
    EXPECT_TRUE(json["l"]["n"].IsNull());
    EXPECT_EQ(json.Find("missing"), nullptr);

    // Replacing a member leaves it in its place, while a new one goes to the end.
    json.Set("n", "four");
    json.Set("new", nullptr);
    EXPECT_EQ(json.Dump(), R"({"n":"four","f":3.0,"h":3.5,"t":"x","l":[1],"o":{},"new":null})");

    Json empty;
    // Setting a member on a null value turns it into an object. A list is not converted and
    // throws.
    empty.Set("a", Json::Array{1, "b"});
    EXPECT_EQ(empty.Dump(), R"({"a":[1,"b"]})");
    Json list = Json::Array{};
    EXPECT_THROW(list.Set("a", 1), JsonError);
}

TEST(Json, PrettyIndentsByTwoSpaces) {
    const Json json = Json::Parse(R"({"a":[1,{}],"b":{"c":null},"d":[]})");
    // Empty lists and objects stay on one line, and there is no line break after the last bracket.
    EXPECT_EQ(json.Dump(true), R"({
  "a": [
    1,
    {}
  ],
  "b": {
    "c": null
  },
  "d": []
})");
    EXPECT_EQ(Json::Parse(json.Dump(true)), json);
}

}  // namespace
}  // namespace dravelin
