/*
 * Checks the text helpers with tables of inputs and exact outputs: amounts, decimals, countdowns,
 * parsing, and cutting and joining strings. Formatting rounds halves away from zero and shows no
 * minus sign on a result that rounds to zero. Parsing is strict: it takes the whole text or gives
 * nullopt, never the part that happened to be readable.
 */
#include "engine/core/text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dravelin {
namespace {

TEST(Text, AmountsAreWholeGroupedAndTwoDigitsAtLeast) {
    struct Case {
        double amount;
        const char* text;
    };
    // Rounding comes before padding and grouping: 2.5 becomes 3 and then "03", and 999,999.5 gains
    // a digit and with it a second comma.
    const Case cases[] = {
        {0, "00"},
        {5, "05"},
        {-5, "-05"},
        {12, "12"},
        {999, "999"},
        {1000, "1,000"},
        {12'500, "12,500"},
        {25'000, "25,000"},
        {1'234'567, "1,234,567"},
        {-1234.5, "-1,235"},
        {2.5, "03"},
        {0.5, "01"},
        {1.4999, "01"},
        {-0.4, "00"},
        {999'999.5, "1,000,000"},
        {1e15, "1,000,000,000,000,000"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatAmount(c.amount), c.text) << c.amount;
}

TEST(Text, FixedDecimalsRoundHalvesAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // Halves are judged by the decimal as written, not by the stored binary value: 2.675 is held
    // as slightly less than that, yet must give "2.68". A carry may add a digit, as 9.9995 does in
    // becoming "10.000".
    const Case cases[] = {
        {3.14159, 2, "3.14"}, {2.675, 2, "2.68"}, {1.005, 2, "1.01"},   {0.5, 0, "1"},
        {-0.5, 0, "-1"},      {2.5, 0, "3"},      {-0.004, 2, "0.00"},  {9.9995, 3, "10.000"},
        {1.5, 3, "1.500"},    {0, 1, "0.0"},      {123, 0, "123"},      {0.05, 1, "0.1"},
        {1e-10, 3, "0.000"},  {99.5, 0, "100"},   {0.0005, 3, "0.001"}, {1234567.891, 1, "1234567.9"},
        {-3.42, 2, "-3.42"},  {0.95, 1, "1.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

TEST(Text, NumbersAndCountdowns) {
    struct Case {
        float value;
        const char* text;
    };
    // The expected texts have at most seven significant digits and no trailing zeros, so 0.35f
    // does not show its binary remainder.
    const Case cases[] = {
        {10, "10"},      {0.35f, "0.35"}, {0.1f, "0.1"}, {1'234'567, "1234567"}, {1.0f / 3, "0.3333333"},
        {-2.5f, "-2.5"}, {0, "0"},        {-0.0f, "0"},  {100.5f, "100.5"}};
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;

    EXPECT_EQ(FormatCountdown(1, 2, 3), "01:02:03");
    EXPECT_EQ(FormatCountdown(0, 0, 0), "00:00:00");
    EXPECT_EQ(FormatCountdown(100, 59, 9), "100:59:09");
    // The fields are padded one by one, with no carrying or clamping; a minus sign counts towards
    // the two places.
    EXPECT_EQ(FormatCountdown(0, -1, 5), "00:-01:05");
}

TEST(Text, ParsersTakeTheWholeText) {
    EXPECT_EQ(ParseInteger("12"), 12);
    EXPECT_EQ(ParseInteger(" -7 "), -7);
    EXPECT_EQ(ParseInteger("+3"), 3);
    EXPECT_EQ(ParseInteger("9223372036854775807"), 9223372036854775807LL);
    // Spaces are dropped at the ends but not inside, and one sign is allowed. The last number is
    // one more than a signed 64-bit integer can hold.
    for (const char* bad : {"", " ", "1.5", "12a", "++1", "+-1", "0x10", "1 000", "9223372036854775808"}) {
        EXPECT_EQ(ParseInteger(bad), std::nullopt) << bad;
    }

    EXPECT_EQ(ParseNumber("2.5"), 2.5);
    EXPECT_EQ(ParseNumber("\t-1e3\n"), -1000);
    EXPECT_EQ(ParseNumber("+0.25"), 0.25);
    EXPECT_EQ(ParseNumber("7"), 7);
    // A value too large for a double, such as 1e400, is refused and does not become infinity.
    for (const char* bad : {"", "nan", "inf", "1,5", "1e400", "2.5x", "--1", "0x1p3"}) {
        EXPECT_EQ(ParseNumber(bad), std::nullopt) << bad;
    }
}

TEST(Text, Helpers) {
    // Only ASCII letters change case; the two bytes of a UTF-8 letter pass through untouched.
    EXPECT_EQ(ToLower("AbC-\xC3\x89"), "abc-\xC3\x89");
    EXPECT_EQ(ToUpper("abc-\xC3\xA9"), "ABC-\xC3\xA9");
    EXPECT_EQ(Trim(" \t x y \r\n"), "x y");
    EXPECT_EQ(Trim("   "), "");
    // Matches are taken from the left and do not overlap: the first two letters become "b" and the
    // third stays.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceAll("a.b.c", ".", "::"), "a::b::c");
    EXPECT_EQ(ReplaceAll("x", "", "y"), "x");
    // Empty pieces are kept, so three commas always make four pieces, and an empty text makes one.
    EXPECT_EQ(Split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(Join({"a", "", "b"}, ", "), "a, , b");
    EXPECT_EQ(Join({}, ","), "");
}

}  // namespace
}  // namespace dravelin
