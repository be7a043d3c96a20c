/*
 * Tests how Utils turns structs into JSON text and back. A struct names its fields in a Members
 * function, and the two small structs here cover plain fields and Scrambled ones. Reading starts
 * from a default or a given fallback and overlays the fields found in the text; when the text
 * cannot be used, the fallback comes back whole and one line is logged.
 */
#include "game/record/utils.h"

#include "support/harness.h"

namespace dravelin {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// The constructor fills decals with four entries, which shows whether reading replaces or appends.
// The plate may be absent, and the owner has a default that is easy to recognise.
struct Slots {
    std::vector<int> decals = std::vector<int>(4, -1);
    std::optional<std::string> plate;
    std::string owner = "nobody";

    void Members(JsonMembers& member) { member("decals", decals), member("plate", plate), member("owner", owner); }
};

struct Guarded {
    Scrambled<int> cash = 0;
    Scrambled<bool> removeAds = false;
    Scrambled<float> rate = 0;
    Scrambled<std::string> clan;
    Scrambled<Vec3> spot;

    void Members(JsonMembers& member) {
        member("cash", cash), member("removeAds", removeAds), member("rate", rate), member("clan", clan);
        member("spot", spot);
    }
};

TEST(Utils, ReadingReplacesWhatTheConstructorFilledAndKeepsWhatIsMissing) {
    // Two decals in the text give two in the result. Appending to the four from the constructor
    // would give six.
    const Slots read = Utils::FromJson<Slots>(R"({"decals":[3,5]})");
    EXPECT_EQ(read.decals, (std::vector<int>{3, 5}));
    EXPECT_EQ(read.owner, "nobody");
    EXPECT_FALSE(read.plate);
}

TEST(Utils, NullsAreLeftOutOfTheText) {
    Slots slots;
    EXPECT_EQ(Utils::ToJson(slots), R"({"decals":[-1,-1,-1,-1],"owner":"nobody"})");
    slots.plate = "34 DRV 34";
    EXPECT_THAT(Utils::ToJson(slots), HasSubstr(R"("plate":"34 DRV 34")"));
}

TEST(Utils, PrettyTextIndentsTwoSpacesALevel) {
    // The plate is empty here, so it is left out of the indented text too.
    EXPECT_EQ(Utils::ToJson(Slots{{1}, {}, "x"}, true), "{\n  \"decals\": [\n    1\n  ],\n  \"owner\": \"x\"\n}");
}

TEST(Utils, ScrambledValuesTravelAsPlainValues) {
    Guarded guarded;
    guarded.cash = 7;
    guarded.removeAds = true;
    guarded.rate = 0.2f;
    guarded.clan = std::string("Wolves");
    guarded.spot = Vec3{1, 2, 3};
    const Json written = Json::Parse(Utils::ToJson(guarded));
    EXPECT_EQ(written["cash"], Json(7));
    EXPECT_EQ(written["removeAds"], Json(true));
    EXPECT_EQ(written["rate"].Dump(), "0.2");
    EXPECT_EQ(written["clan"], Json("Wolves"));
    // A scrambled Vec3 is written as text, not as an object with x, y and z. Such text cannot be
    // read back, so the checks after the second reading leave spot out.
    EXPECT_TRUE(written["spot"].IsText());

    const Guarded read = Utils::FromJson<Guarded>(Utils::ToJson(guarded));
    EXPECT_EQ(read.cash, 7);
    EXPECT_TRUE(read.removeAds);
    EXPECT_EQ(read.rate, 0.2f);
    EXPECT_EQ(read.clan.Value(), "Wolves");
}

// Numbers, quoted numbers and either spelling of a truth value are accepted. Halves go to the even
// neighbour: 2.5 becomes 2 and 3.5 becomes 4.
TEST(Utils, ScrambledValuesAreReadLeniently) {
    struct Case {
        const char* text;
        int cash;
        bool removeAds;
    };
    const Case cases[] = {
        {R"({"cash":2.5,"removeAds":"True"})", 2, true},
        {R"({"cash":3.5,"removeAds":"false"})", 4, false},
        {R"({"cash":"12","removeAds":1})", 12, true},
        {R"({"cash":-7,"removeAds":0})", -7, false},
    };
    for (const Case& c : cases) {
        const Guarded read = Utils::FromJson<Guarded>(c.text);
        EXPECT_EQ(read.cash, c.cash) << c.text;
        EXPECT_EQ(read.removeAds, c.removeAds) << c.text;
    }
}

TEST(Utils, AScrambledKindThatCannotBeReadBackIsLoggedAndLeftEmpty) {
    test::LogCapture log;
    // The raw string needs its own delimiter j, because the text contains a bracket followed by a
    // quote, which would end the plain form early. Cash is still read, so one unreadable field
    // does not send the whole struct to the fallback.
    const Guarded read = Utils::FromJson<Guarded>(R"j({"cash":3,"spot":"(1, 2, 3)"})j");
    EXPECT_EQ(read.cash, 3);
    EXPECT_EQ(read.spot.Value(), Vec3{});
    EXPECT_EQ(log.Count("Code not implemented yet!"), 1);
}

// Whatever arrives, reading gives the fallback and one log line; it never throws or crashes.
TEST(Utils, UnreadableTextGivesTheFallbackAndOneLogLine) {
    const std::string huge = "[\"" + std::string(Json::kMaxTextBytes, 'x') + "\"]";
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // In the text with 1 and "two" the first item is good. The decals must still come back as the
    // fallback's 9, so a half-read list does not leak out.
    const std::string cases[] = {"",     "{oops", "[1,2]", R"({"decals":"many"})", R"({"decals":[1,"two"]})",
                                 "null", huge,    deep};
    for (const std::string& text : cases) {
        test::LogCapture log;
        const Slots read = Utils::FromJson<Slots>(text, Slots{{9}, {}, "fallback"});
        EXPECT_EQ(read.owner, "fallback") << text.substr(0, 40);
        EXPECT_EQ(read.decals, std::vector<int>{9});
        EXPECT_EQ(log.Count("FromJson Error: "), 1) << text.substr(0, 40);
    }
}

TEST(Utils, TheLogLineOfAWrongShapeEndsWithTheIndentedText) {
    test::LogCapture log;
    Utils::FromJson<Slots>("[1,2]");
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_THAT(log.messages[0], testing::StartsWith("FromJson Error: "));
    EXPECT_THAT(log.messages[0], EndsWith("\n[\n  1,\n  2\n]"));
}

TEST(Utils, JsonToPrettyLeavesTextThatIsNotJsonAsItIs) {
    EXPECT_EQ(Utils::JsonToPretty(R"({"a":[]})"), "{\n  \"a\": []\n}");
    EXPECT_EQ(Utils::JsonToPretty("not json"), "not json");
}

TEST(Utils, TheExtensionFormWritesTheSame) {
    const Slots slots;
    EXPECT_EQ(JsonExtensions::ToJson(slots), Utils::ToJson(slots));
}

}  // namespace
}  // namespace dravelin
