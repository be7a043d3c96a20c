/*
 * Pins down how dates are built, written, parsed, shifted and converted between zones, and how the
 * virtual clock moves. Most tests build a DateTime from fields and compare it with its ISO text,
 * so the two forms check each other. The range runs from the start of year 1 to the last
 * ten-millionth of a second of year 9999: arithmetic stops at those ends, while fields or texts
 * beyond them are refused.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

#include "engine/core/clock.h"

namespace dravelin {
namespace {

using Kind = DateTime::Kind;

// Sets a zone for one test; POSIX rules, so that no zone database is needed.
class ZoneForTest {
public:
    explicit ZoneForTest(const char* zone) {
        // The value is copied at once, because the setenv below may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        // The C library keeps the zone it has read, so it must be told to look at the variable
        // again, both here and when the old value returns.
        tzset();
    }
    ~ZoneForTest() {
        // An empty old_ stands for no earlier zone, and the variable is then removed.
        old_.empty() ? unsetenv("TZ") : setenv("TZ", old_.c_str(), 1);
        tzset();
    }

private:
    std::string old_;
};

// The cases sit at the ends of the range and around leap days: 1600 and 2000 have a 29 February,
// while 1900 does not. Days of the week count from Sunday as 0, so Thursday 1 January 1970 is 4.
TEST(DateTime, FieldsAndTextsAcrossTheRange) {
    struct Case {
        DateTime::Fields fields;
        const char* iso;
        int dayOfWeek;
    };
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0}, "0001-01-01T00:00:00Z", 1},      {{1, 12, 31, 23, 59, 59}, "0001-12-31T23:59:59Z", 1},
        {{4, 2, 29, 12, 0, 0}, "0004-02-29T12:00:00Z", 0},    {{1600, 2, 29, 1, 2, 3}, "1600-02-29T01:02:03Z", 2},
        {{1900, 3, 1, 0, 0, 0}, "1900-03-01T00:00:00Z", 4},   {{1970, 1, 1, 0, 0, 0}, "1970-01-01T00:00:00Z", 4},
        {{2000, 2, 29, 23, 0, 0}, "2000-02-29T23:00:00Z", 2}, {{2000, 12, 31, 0, 0, 0}, "2000-12-31T00:00:00Z", 0},
        {{2026, 3, 1, 17, 5, 9}, "2026-03-01T17:05:09Z", 0},  {{9999, 12, 31, 23, 59, 59}, "9999-12-31T23:59:59Z", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iso);
        const DateTime date = DateTime::FromFields(c.fields);
        EXPECT_EQ(date.ToIso(), c.iso);
        // The plain text is the first 19 characters of the ISO form with a space for the T, as in
        // "2026-03-01 17:05:09".
        EXPECT_EQ(date.ToString(), std::string(c.iso).substr(0, 19).replace(10, 1, " "));
        EXPECT_EQ(date.DayOfWeek(), c.dayOfWeek);
        const DateTime::Fields back = date.ToFields();
        EXPECT_EQ(DateTime::FromFields(back), date);
        EXPECT_EQ(DateTime::Parse(c.iso), date);
        // The plain text does not say which zone it is in, so just the seconds are compared here,
        // not the whole date.
        EXPECT_EQ(DateTime::Parse(date.ToString())->ToFields().second, c.fields.second);
    }
    // A default date is the earliest moment, and it has no Z because its kind is not UTC.
    EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00");
}

TEST(DateTime, DatesThatDoNotExistThrow) {
    // Each entry goes wrong in one field: 2023 is no leap year, nor is 1900, which divides by 100
    // but not by 400. Hour 24, minute 60 and second -1 lie just outside their ranges.
    const DateTime::Fields wrong[] = {{0, 1, 1},           {10000, 1, 1},         {2023, 2, 29}, {1900, 2, 29},
                                      {2026, 13, 1},       {2026, 4, 31},         {2026, 1, 0},  {2026, 1, 1, 24},
                                      {2026, 1, 1, 0, 60}, {2026, 1, 1, 0, 0, -1}};
    for (const DateTime::Fields& fields : wrong) EXPECT_THROW(DateTime::FromFields(fields), std::out_of_range);
}

TEST(DateTime, ArithmeticStopsAtTheEnds) {
    const DateTime earliest;
    // Seven decimals are the finest step a date holds, so this is the last moment of the range.
    const DateTime latest = DateTime::FromFields({9999, 12, 31, 23, 59, 59}).AddSeconds(0.9999999);
    EXPECT_EQ(earliest.AddSeconds(-1), earliest);
    // The amount is far beyond what an integer can hold, so it has to be limited before it is
    // converted.
    EXPECT_EQ(earliest.AddDays(-1e300), earliest);
    EXPECT_EQ(latest.AddSeconds(1), latest);
    // The whole range is under four million days, so a billion overshoots it and stops at the end.
    EXPECT_EQ(earliest.AddDays(1e9), latest);
    EXPECT_EQ(latest.ToIso(), "9999-12-31T23:59:59.9999999Z");

    // Frame-sized steps must add up exactly, not drift by the rounding of each.
    DateTime stepped = DateTime::FromFields({2026, 3, 1});
    // 600 steps of 0.25 make 150 seconds, which is the 00:02:30 expected below.
    for (int i = 0; i < 600; ++i) stepped = stepped.AddSeconds(0.25);
    EXPECT_EQ(stepped, DateTime::FromFields({2026, 3, 1, 0, 2, 30}));
    EXPECT_DOUBLE_EQ(stepped.SecondsSince(DateTime::FromFields({2026, 3, 1})), 150);
    EXPECT_EQ(stepped.Date(), DateTime::FromFields({2026, 3, 1}));
}

TEST(DateTime, UnixSeconds) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime::FromFields({1970, 1, 1}));
    // The fraction is written without trailing zeros: .25, not .2500000.
    EXPECT_EQ(DateTime::FromUnixSeconds(1'772'384'709.25).ToIso(), "2026-03-01T17:05:09.25Z");
    EXPECT_DOUBLE_EQ(DateTime::FromFields({2026, 3, 1, 17, 5, 9}).UnixSeconds(), 1'772'384'709);
    EXPECT_EQ(DateTime::FromUnixSeconds(-1e20), DateTime());
}

TEST(DateTime, ParsesItsFormsAndRejectsOthers) {
    struct Case {
        const char* text;
        const char* iso;  // What it reads as.
    };
    // Both T and a space may part date and time, a missing time is midnight and missing seconds
    // are zero. Digits past the seventh are cut, not rounded: .123456789 becomes .1234567. Without
    // a Z the result has no zone mark either.
    const Case good[] = {
        {"2026-03-01T17:05:09Z", "2026-03-01T17:05:09Z"},
        {"2026-03-01T17:05:09.25Z", "2026-03-01T17:05:09.25Z"},
        {"2026-03-01T17:05:09.1234567", "2026-03-01T17:05:09.1234567"},
        {"2026-03-01T17:05:09.123456789Z", "2026-03-01T17:05:09.1234567Z"},
        {"2026-03-01 17:05:09", "2026-03-01T17:05:09"},
        {"2026-03-01", "2026-03-01T00:00:00"},
        {" 2026-03-01T17:05 ", "2026-03-01T17:05:00"},
    };
    for (const Case& c : good) {
        SCOPED_TRACE(c.text);
        const std::optional<DateTime> date = DateTime::Parse(c.text);
        ASSERT_TRUE(date);
        EXPECT_EQ(date->ToIso(), c.iso);
    }
    EXPECT_EQ(DateTime::Parse("2026-03-01")->GetKind(), Kind::Unspecified);
    EXPECT_EQ(DateTime::Parse("2026-03-01T00:00:00Z")->GetKind(), Kind::Utc);

    // Fields need their full width, and nothing may follow the text. The last entry is a valid
    // date as written, but its offset puts the moment an hour before the earliest one; parsing
    // refuses it where arithmetic would stop at the end.
    const char* bad[] = {"",
                         "2026",
                         "2026-3-1",
                         "2026-02-29",
                         "2026-03-01T25:00:00",
                         "2026-03-01T17:05:09.",
                         "2026-03-01T17:05:09Zjunk",
                         "2026-03-01x17:05:09",
                         "2026-03-01T17:05:09+15:00",
                         "0000-01-01",
                         "0001-01-01T00:00:00+01:00"};
    for (const char* text : bad) EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, LocalTimeFollowsTheSystemZone) {
    // Two hours east of Greenwich in winter, three in summer.
    const ZoneForTest zone("EET-2EEST,M3.5.0/3,M10.5.0/4");
    const DateTime winter = DateTime::FromFields({2026, 1, 15, 10, 0, 0});
    const DateTime summer = DateTime::FromFields({2026, 7, 15, 10, 0, 0});

    EXPECT_EQ(winter.ToLocal().ToIso(), "2026-01-15T12:00:00+02:00");
    EXPECT_EQ(summer.ToLocal().ToIso(), "2026-07-15T13:00:00+03:00");
    EXPECT_EQ(summer.ToLocal().GetKind(), Kind::Local);
    EXPECT_EQ(summer.ToLocal().ToUtc(), summer);
    EXPECT_EQ(summer.ToLocal().ToUtc().GetKind(), Kind::Utc);

    // A text with an offset is a moment; it reads as local time of this zone.
    const std::optional<DateTime> read = DateTime::Parse("2026-07-15T05:30:00-04:30");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetKind(), Kind::Local);
    // 05:30 at four and a half hours behind UTC is 10:00 UTC, the same moment as summer.
    EXPECT_EQ(read->ToUtc(), summer);
    EXPECT_EQ(DateTime::Parse(summer.ToLocal().ToIso())->ToUtc(), summer);

    // Unspecified time is left as it reads.
    const DateTime plain = *DateTime::Parse("2026-07-15 10:00:00");
    EXPECT_EQ(plain.ToLocal().GetKind(), Kind::Unspecified);
    EXPECT_EQ(plain.ToUtc().ToIso(), "2026-07-15T10:00:00");
}

TEST(Clock, VirtualClockMovesOnlyByAdvance) {
    // The checks below compare exact times, which would fail on a clock that runs by itself.
    ASSERT_TRUE(Clock::IsVirtual());
    const DateTime start = Clock::UtcNow();
    const double monotonic = Clock::MonotonicSeconds();
    EXPECT_EQ(start.GetKind(), Kind::Utc);
    EXPECT_EQ(Clock::UtcNow(), start);

    Clock::Advance(90.5);
    Clock::Advance(-30);
    // The step back by 30 seconds is ignored: the total stays 90.5 on both clocks, so time never
    // runs backwards.
    EXPECT_DOUBLE_EQ(Clock::UtcNow().SecondsSince(start), 90.5);
    EXPECT_DOUBLE_EQ(Clock::MonotonicSeconds() - monotonic, 90.5);
}

}  // namespace
}  // namespace dravelin
