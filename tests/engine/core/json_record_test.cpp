/*
 * Tests how records turn into JSON and back through one Members function that lists their fields.
 * Garage has a field of many supported kinds, each with a telling default, so a test can see
 * whether reading replaced a value, kept it or reset it. The later tests decode bare values to
 * settle how lenient the conversions are: numbers, flags and texts stand in for each other where
 * the meaning is clear, too large numbers stop at the nearest limit, and the wrong shape throws
 * JsonError.
 */
#include "engine/core/json_record.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

#include "support/harness.h"

namespace dravelin {
namespace {

// Travels as its number, so Blue is written as 2. Reordering the names would change the meaning of
// stored data.
enum class Tint { Red, Green, Blue };

struct Slot {
    int index = -1;
    void Members(JsonMembers& member) { member("index", index); }
};

// The defaults differ from zero and empty where possible; otherwise a field that was left alone
// would look the same as one that was cleared.
struct Garage {
    int cash = 25;
    float ratio = 0.2f;
    bool open = true;
    std::string name = "home";
    std::optional<std::string> owner;
    std::vector<int> decals{-1, -1, -1, -1};
    std::map<std::string, int> fuel{{"Skala", 10}};
    DateTime opened;
    Vec3 door{1, 0.5f, 0};
    Slot slot;
    Tint tint = Tint::Blue;
    Scrambled<int> gold = 7;
    Scrambled<std::string> secret = std::string("key");
    Scrambled<Vec3> spot = Vec3{1, 2, 3};
    Scrambled<long long> big = 5'000'000'000LL;

    // The same list serves writing and reading, which is why it is not const and takes the fields
    // themselves. The order of the calls is the order of the members in the JSON.
    void Members(JsonMembers& member) {
        member("cash", cash), member("ratio", ratio), member("open", open), member("name", name),
            member("owner", owner), member("decals", decals), member("fuel", fuel), member("opened", opened),
            member("door", door), member("slot", slot), member("tint", tint), member("gold", gold),
            member("secret", secret), member("spot", spot), member("big", big);
    }
};

// What a default Garage is written as. The empty owner is left out, and big becomes text, unlike
// gold. The last piece needs its own raw string delimiter, because the vector's closing bracket
// and quote would end an ordinary one.
constexpr const char* kGarageJson =
    R"({"cash":25,"ratio":0.2,"open":true,"name":"home","decals":[-1,-1,-1,-1],"fuel":{"Skala":10},)"
    R"("opened":"0001-01-01T00:00:00","door":{"x":1.0,"y":0.5,"z":0.0},"slot":{"index":-1},"tint":2,)"
    R"j("gold":7,"secret":"key","spot":"(1.00, 2.00, 3.00)","big":"5000000000"})j";

TEST(JsonRecord, WritesMembersInDeclaredOrder) {
    EXPECT_EQ(EncodeJson(Garage()).Dump(), kGarageJson);

    Garage named;
    named.owner = "Ada";
    named.opened = DateTime::FromFields({2026, 3, 1, 17, 5, 9});
    const Json written = EncodeJson(named);
    EXPECT_EQ(written["owner"].AsText(), "Ada");
    EXPECT_EQ(written["opened"].AsText(), "2026-03-01T17:05:09Z");
    // Members count from 0 in the order cash, ratio, open, name, owner: once it has a value, owner
    // takes its declared place and is not added at the end.
    EXPECT_EQ(written.AsObject()[4].first, "owner");

    EXPECT_TRUE(EncodeJson(Garage(), JsonNulls::Write).Find("owner"));
    EXPECT_FALSE(EncodeJson(Garage()).Find("owner"));
}

TEST(JsonRecord, ReadsBackWhatItWrote) {
    Garage garage;
    garage.cash = -3;
    garage.ratio = 1.1f;
    garage.owner = "Ada";
    // Two entries against four in the default: a reader that appended or wrote over the front
    // would leave the wrong number.
    garage.decals = {4, 5};
    garage.fuel = {{"A", 1}, {"B", 2}};
    garage.opened = DateTime::FromFields({9999, 12, 31, 23, 59, 59});
    garage.slot.index = 3;
    garage.tint = Tint::Green;
    garage.gold = 12;
    garage.secret = std::string("other");
    // Goes through text and not just the tree, so number formatting is tested as well; 1.1f has to
    // come back exactly.
    const Garage back = DecodeJson<Garage>(Json::Parse(EncodeJson(garage).Dump()));
    EXPECT_EQ(back.cash, -3);
    EXPECT_EQ(back.ratio, 1.1f);
    EXPECT_EQ(back.owner, "Ada");
    EXPECT_EQ(back.decals, garage.decals);
    EXPECT_EQ(back.fuel, garage.fuel);
    EXPECT_EQ(back.opened, garage.opened);
    EXPECT_EQ(back.slot.index, 3);
    EXPECT_EQ(back.tint, Tint::Green);
    EXPECT_EQ(back.gold.Value(), 12);
    EXPECT_EQ(back.secret.Value(), "other");
}

TEST(JsonRecord, ReadingReplacesKeepsAndSkips) {
    const Garage read = DecodeJson<Garage>(
        Json::Parse(R"({"decals":[7,8],"fuel":{"X":3},"CASH":9,"Name":"loud","name":"exact","unknown":{"deep":[1]},)"
                    R"("owner":null,"slot":null,"door":{"X":4}})"));
    EXPECT_EQ(read.decals, (std::vector<int>{7, 8})) << "a list read replaces the constructed one";
    EXPECT_EQ(read.fuel, (std::map<std::string, int>{{"X", 3}}));
    EXPECT_EQ(read.cash, 9) << "names match ignoring case";
    EXPECT_EQ(read.name, "exact") << "the exact name wins over one that differs in case";
    EXPECT_EQ(read.owner, std::nullopt);
    EXPECT_EQ(read.slot.index, -1) << "null leaves a record as constructed";
    // The default door is (1, 0.5, 0), so the zero y shows that a vector is built anew from what
    // is given. A record, in contrast, keeps the members that are missing.
    EXPECT_EQ(read.door, (Vec3{4, 0, 0}));
    EXPECT_EQ(read.ratio, 0.2f) << "missing members keep their values";

    // Null leaves texts, lists and maps at their constructed values; it does not empty them.
    const Garage nulls = DecodeJson<Garage>(Json::Parse(R"({"name":null,"decals":null,"fuel":null})"));
    EXPECT_EQ(nulls.name, "home");
    EXPECT_EQ(nulls.decals.size(), 4u);
    EXPECT_EQ(nulls.fuel.size(), 1u);

    // Leniency ends at the shape: a list for a record, an object for a list, a list for a number
    // and a text that is no date are all refused.
    EXPECT_THROW(DecodeJson<Garage>(Json::Parse("[1]")), JsonError);
    EXPECT_THROW(DecodeJson<Garage>(Json::Parse(R"({"decals":{"a":1}})")), JsonError);
    EXPECT_THROW(DecodeJson<Garage>(Json::Parse(R"({"cash":[1]})")), JsonError);
    EXPECT_THROW(DecodeJson<Garage>(Json::Parse(R"({"opened":"soon"})")), JsonError);
}

TEST(JsonRecord, ScrambledValuesTravelPlain) {
    const Garage read = DecodeJson<Garage>(Json::Parse(R"({"gold":2.5,"secret":17})"));
    // Halves go to the even neighbour, so 2.5 becomes 2 while 3.5 below becomes 4.
    EXPECT_EQ(read.gold.Value(), 2);
    EXPECT_EQ(read.secret.Value(), "17");
    EXPECT_EQ(DecodeJson<Garage>(Json::Parse(R"({"gold":3.5})")).gold.Value(), 4);
    EXPECT_EQ(DecodeJson<Garage>(Json::Parse(R"({"gold":"41"})")).gold.Value(), 41);

    test::LogCapture log;
    const Garage unreadable = DecodeJson<Garage>(Json::Parse(R"j({"spot":"(4.00, 5.00, 6.00)"})j"));
    EXPECT_EQ(unreadable.spot.Value(), Vec3{});
    EXPECT_EQ(log.Count("Code not implemented yet!"), 1);
}

// Each text is read as an int and as a byte, which shows the limits at two widths: 300 fits the
// first but stops at 255 in the second, and -1 becomes 0 there.
TEST(JsonRecord, LenientIntegersSaturate) {
    struct Case {
        const char* json;
        int asInt;
        std::uint8_t asByte;
    };
    // Texts are read as the number inside them, with spaces around it ignored and exponents
    // allowed. Rounding comes before the limits, so -2.5 is -2 as an int and 0 as a byte.
    const Case cases[] = {
        {"12", 12, 12},
        {R"("12")", 12, 12},
        {R"(" 7 ")", 7, 7},
        {R"("1e3")", 1000, 255},
        {R"("2.5")", 2, 2},
        {"2.5", 2, 2},
        {"3.5", 4, 4},
        {"-2.5", -2, 0},
        {"2.7", 3, 3},
        {"true", 1, 1},
        {"false", 0, 0},
        {"300", 300, 255},
        {"-1", -1, 0},
        {"5000000000", INT_MAX, 255},
        {"-5000000000", INT_MIN, 0},
        {"1e300", INT_MAX, 255},
        {"-1e300", INT_MIN, 0},
        {R"("99999999999999999999")", INT_MAX, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const Json json = Json::Parse(c.json);
        EXPECT_EQ(DecodeJson<int>(json), c.asInt);
        EXPECT_EQ(DecodeJson<std::uint8_t>(json), c.asByte);
    }
    constexpr auto kMax64 = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(DecodeJson<std::int64_t>(Json::Parse("9223372036854775807")), kMax64);
    EXPECT_EQ(DecodeJson<std::int64_t>(Json::Parse("1e19")), kMax64);
    // One below the maximum needs all 63 bits. A double would round it up to 2^63, so this passes
    // only if whole numbers in texts are read as integers.
    EXPECT_EQ(DecodeJson<std::int64_t>(Json::Parse(R"("9223372036854775806")")), kMax64 - 1);
    EXPECT_EQ(DecodeJson<std::uint64_t>(Json::Parse("-3")), 0u);

    // As a value of its own null has no default to fall back on, so here it is an error, just like
    // an empty text.
    for (const char* unusable : {R"("abc")", R"("")", "[]", "{}", "null"}) {
        EXPECT_THROW(DecodeJson<int>(Json::Parse(unusable)), JsonError) << unusable;
    }
}

TEST(JsonRecord, LenientFlagsNumbersAndTexts) {
    struct FlagCase {
        const char* json;
        bool flag;
    };
    // Numbers are true unless they are zero, including 2.5. Texts may be true or false in upper or
    // lower case, or the digits 1 and 0; other words such as "yes" throw.
    const FlagCase flags[] = {{"true", true},        {"1", true},      {"0", false},
                              {"2.5", true},         {"0.0", false},   {R"("True")", true},
                              {R"("FALSE")", false}, {R"("1")", true}, {R"("0")", false}};
    for (const FlagCase& c : flags) EXPECT_EQ(DecodeJson<bool>(Json::Parse(c.json)), c.flag) << c.json;
    for (const char* unusable : {R"("yes")", "[]", "null"}) {
        EXPECT_THROW(DecodeJson<bool>(Json::Parse(unusable)), JsonError) << unusable;
    }

    EXPECT_EQ(DecodeJson<float>(Json::Parse(R"("0.5")")), 0.5f);
    EXPECT_EQ(DecodeJson<float>(Json::Parse("7")), 7.0f);
    // Stops at the largest finite float. Infinity could not be written back, since JSON has no
    // form for it.
    EXPECT_EQ(DecodeJson<float>(Json::Parse("1e300")), std::numeric_limits<float>::max());
    EXPECT_EQ(DecodeJson<float>(Json::Parse("-1e300")), -std::numeric_limits<float>::max());
    EXPECT_EQ(DecodeJson<double>(Json::Parse("1e300")), 1e300);
    EXPECT_THROW(DecodeJson<double>(Json::Parse(R"("x")")), JsonError);

    // Numbers and flags turn into the text they would have in JSON, while lists are refused.
    EXPECT_EQ(DecodeJson<std::string>(Json::Parse("7")), "7");
    EXPECT_EQ(DecodeJson<std::string>(Json::Parse("2.5")), "2.5");
    EXPECT_EQ(DecodeJson<std::string>(Json::Parse("true")), "true");
    EXPECT_THROW(DecodeJson<std::string>(Json::Parse("[]")), JsonError);

    EXPECT_EQ(DecodeJson<std::vector<DateTime>>(Json::Parse(R"(["2026-03-01T17:05:09Z","0001-01-01T00:00:00"])")),
              (std::vector<DateTime>{DateTime::FromFields({2026, 3, 1, 17, 5, 9}), DateTime()}));
    // Dates are strict: a number is not taken as a time.
    EXPECT_THROW(DecodeJson<DateTime>(Json(5)), JsonError);
}

}  // namespace
}  // namespace dravelin
