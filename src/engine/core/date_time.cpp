/*
 * Does calendar arithmetic on a count of 100 ns ticks since 0001-01-01, paired with a kind that
 * tells UTC from local time. Fields turn into ticks by way of a day count and are worked out again
 * from it when text is needed. Sums go through AddTicks, which holds them between 0 and kMaxTicks.
 * Conversions to and from local time ask the system for the zone's offset at the moment in
 * question, so their results depend on the device's settings.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace dravelin {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;
// 1969 years of 365 days make 718,685, and their 492 - 19 + 4 leap days add 477.
constexpr std::int64_t kDaysTo1970 = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysTo1970 * kTicksPerDay;
constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;  // 9999-12-31 23:59:59.9999999
constexpr int kFractionDigits = 7;

constexpr bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The month indexes the table, so it must already be known to lie in 1..12.
constexpr int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 0001-01-01 of the proleptic Gregorian calendar.
constexpr std::int64_t DaysFromCivil(int year, int month, int day) {
    // Leap days are counted over the full years before this one; the current year's is added
    // below, from March on. For 2024-03-01, 2023 years give 738,885 days, the months before March
    // 59, and the leap day 1: 738,945.
    const std::int64_t y = year - 1;
    constexpr int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + kDaysBeforeMonth[month - 1] + day - 1;
    if (month > 2 && IsLeapYear(year)) ++days;
    return days;
}

struct Civil {
    int year, month, day;
};

// Peels off 400, 100, 4 and single years in turn. Day 738,945 is 5 cycles of 400 years, no
// century, 5 spans of 4 years and 3 years, with 60 days over: year 2024, and past January's 31 and
// February's 29, March 1.
Civil CivilFromDays(std::int64_t days) {
    constexpr std::int64_t kDaysPer400Years = 146'097, kDaysPer100Years = 36'524, kDaysPer4Years = 1'461;
    const std::int64_t cycles400 = days / kDaysPer400Years;
    days %= kDaysPer400Years;
    // Four centuries of 36,524 days fall one day short of the 400-year cycle, so its last day
    // would otherwise count as a fifth century. The single years below have the same odd day, as 4
    // times 365 is one short of 1,461.
    std::int64_t cycles100 = days / kDaysPer100Years;
    if (cycles100 == 4) cycles100 = 3;  // The last day of a 400-year cycle.
    days -= cycles100 * kDaysPer100Years;
    const std::int64_t cycles4 = days / kDaysPer4Years;
    days %= kDaysPer4Years;
    std::int64_t years = days / 365;
    if (years == 4) years = 3;  // The last day of a leap year.
    days -= years * 365;
    Civil civil{static_cast<int>(cycles400 * 400 + cycles100 * 100 + cycles4 * 4 + years + 1), 1, 1};
    while (days >= DaysInMonth(civil.year, civil.month)) days -= DaysInMonth(civil.year, civil.month++);
    civil.day = static_cast<int>(days) + 1;
    return civil;
}

// In whole ticks, so that many small steps add up exactly; beyond the whole range it makes no difference.
std::int64_t SecondsToTicks(double seconds) {
    // Clamped before rounding, because std::llround has no defined result for a value that does
    // not fit. NaN would pass through the clamp, so callers sort it out first.
    const double ticks =
        std::clamp(seconds * kTicksPerSecond, -static_cast<double>(kMaxTicks), static_cast<double>(kMaxTicks));
    return std::llround(ticks);
}

// Compares with the room that is left, not with the sum, so nothing can overflow. Expects ticks to
// be in range already; 5 ticks with -8 added stop at 0.
std::int64_t AddTicks(std::int64_t ticks, std::int64_t more) {
    if (more > 0 && ticks > kMaxTicks - more) return kMaxTicks;
    if (more < 0 && ticks < -more) return 0;
    return ticks + more;
}

// The offset of the system's time zone at a moment of UTC, in seconds east of Greenwich.
std::int64_t ZoneOffsetAtUtc(std::int64_t utcTicks) {
    const std::int64_t unixTicks = utcTicks - kUnixEpochTicks;
    // Rounds down before 1970 too: one tick before the epoch belongs to second -1, where plain
    // division would give 0.
    time_t seconds = static_cast<time_t>(unixTicks >= 0 ? unixTicks / kTicksPerSecond
                                                        : -((-unixTicks + kTicksPerSecond - 1) / kTicksPerSecond));
    struct tm local {};
    // POSIX does not require localtime_r to take up the zone setting by itself, so tzset does it.
    tzset();
    // A moment the system cannot convert is treated as having no offset.
    if (!localtime_r(&seconds, &local)) return 0;
    return local.tm_gmtoff;
}

// A local reading can lie in a gap or an overlap of daylight saving; two rounds settle on one of its moments.
std::int64_t ZoneOffsetAtLocal(std::int64_t localTicks) {
    // The first guess takes the local reading for UTC, and each round corrects it with the offset
    // found before. Say a zone goes from +1 to +2 at 01:00 UTC: local 01:30 first finds +2, then
    // looks at 23:30 and finds +1, then at 00:30 and stays at +1.
    std::int64_t offset = ZoneOffsetAtUtc(localTicks);
    for (int round = 0; round < 2; ++round) {
        offset = ZoneOffsetAtUtc(AddTicks(localTicks, -offset * kTicksPerSecond));
    }
    return offset;
}

// Reads digits at `at`, exactly `count` of them.
bool ReadDigits(std::string_view text, std::size_t& at, int count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // Moves on only after all digits were read; on failure `at` stays, though value may have
    // changed.
    at += count;
    return true;
}

// Leaves `at` alone when the character is not there, so Parse can use it for optional separators
// as well.
bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {}

DateTime DateTime::FromFields(const Fields& f, Kind kind) {
    // The month is tested before DaysInMonth uses it. A leap second, written as 60, is refused.
    if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 ||
        f.day > DaysInMonth(f.year, f.month) || f.hour < 0 || f.hour > 23 || f.minute < 0 || f.minute > 59 ||
        f.second < 0 || f.second > 59) {
        throw std::out_of_range(fmt::format("no such date: {:04}-{:02}-{:02} {:02}:{:02}:{:02}", f.year, f.month, f.day,
                                            f.hour, f.minute, f.second));
    }
    const std::int64_t seconds =
        DaysFromCivil(f.year, f.month, f.day) * 86'400 + f.hour * 3600 + f.minute * 60 + f.second;
    return DateTime(seconds * kTicksPerSecond, kind);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    // NaN gives the epoch itself; infinities and other far values stop at the ends of the range.
    if (std::isnan(seconds)) return DateTime(kUnixEpochTicks, Kind::Utc);
    return DateTime(AddTicks(kUnixEpochTicks, SecondsToTicks(seconds)), Kind::Utc);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    Fields fields;
    std::size_t at = 0;
    if (!ReadDigits(text, at, 4, fields.year) || !Expect(text, at, '-') || !ReadDigits(text, at, 2, fields.month) ||
        !Expect(text, at, '-') || !ReadDigits(text, at, 2, fields.day)) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    Kind kind = Kind::Unspecified;
    std::int64_t offsetSeconds = 0;
    bool hasOffset = false;
    if (at < text.size()) {
        if (text[at] != 'T' && text[at] != 't' && text[at] != ' ') return std::nullopt;
        ++at;
        if (!ReadDigits(text, at, 2, fields.hour) || !Expect(text, at, ':') ||
            !ReadDigits(text, at, 2, fields.minute)) {
            return std::nullopt;
        }
        // Seconds may be left out, but a colon here must be followed by two digits.
        if (Expect(text, at, ':') && !ReadDigits(text, at, 2, fields.second)) return std::nullopt;
        if (at < text.size() && text[at] == '.') {
            ++at;
            int digits = 0;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                // Digits past the seventh are read and dropped, not rounded.
                if (digits++ < kFractionDigits) fraction = fraction * 10 + (text[at] - '0');
                ++at;
            }
            if (digits == 0) return std::nullopt;
            // Fills up to whole ticks: ".25" becomes 2,500,000.
            for (; digits < kFractionDigits; ++digits) fraction *= 10;
        }
        if (at < text.size() && (text[at] == 'Z' || text[at] == 'z')) {
            ++at;
            kind = Kind::Utc;
        } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            const int sign = text[at++] == '-' ? -1 : 1;
            int hours = 0, minutes = 0;
            if (!ReadDigits(text, at, 2, hours)) return std::nullopt;
            if (at < text.size()) {
                // The result is ignored because the colon is optional: "+02", "+0200" and "+02:00"
                // read alike.
                Expect(text, at, ':');
                if (!ReadDigits(text, at, 2, minutes)) return std::nullopt;
            }
            if (hours > 14 || minutes > 59) return std::nullopt;
            offsetSeconds = sign * (hours * 3600 + minutes * 60);
            hasOffset = true;
        }
        if (at != text.size()) return std::nullopt;
    }
    try {
        DateTime read = FromFields(fields, kind);
        // The fraction is less than a second, so even the last second of 9999 stays within
        // kMaxTicks.
        read.ticks_ += fraction;
        if (!hasOffset) return read;
        // A reading of 17:05 at +02:00 is 15:05 UTC. Out of range, the text is refused, not moved
        // to the nearest end as AddTicks would do.
        const std::int64_t utc = read.ticks_ - offsetSeconds * kTicksPerSecond;
        if (utc < 0 || utc > kMaxTicks) return std::nullopt;
        return DateTime(utc, Kind::Utc).ToLocal();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

DateTime::Fields DateTime::ToFields() const {
    const Civil civil = CivilFromDays(ticks_ / kTicksPerDay);
    const int secondOfDay = static_cast<int>(ticks_ % kTicksPerDay / kTicksPerSecond);
    return {civil.year, civil.month, civil.day, secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60};
}

std::string DateTime::ToIso() const {
    const Fields f = ToFields();
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute, f.second);
    if (const std::int64_t fraction = ticks_ % kTicksPerSecond; fraction != 0) {
        // The padding keeps leading zeros: 50,000 ticks give "0050000", trimmed to "005". As the
        // fraction is not 0, a digit always remains.
        std::string digits = fmt::format("{:07}", fraction);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += "." + digits;
    }
    if (kind_ == Kind::Utc) {
        text += 'Z';
    } else if (kind_ == Kind::Local) {
        const std::int64_t offset = ZoneOffsetAtLocal(ticks_);
        // The sign is taken off first, so that -12,600 s splits into 3 and 30 and reads "-03:30".
        // Odd seconds of an offset are dropped.
        const std::int64_t minutes = (offset < 0 ? -offset : offset) / 60;
        text += fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    }
    return text;
}

std::string DateTime::ToString() const {
    const Fields f = ToFields();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

double DateTime::UnixSeconds() const {
    return static_cast<double>(ticks_ - kUnixEpochTicks) / kTicksPerSecond;
}

int DateTime::DayOfWeek() const {
    return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);  // 0001-01-01 was a Monday.
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_);
}

DateTime DateTime::ToUtc() const {
    if (kind_ != Kind::Local) return *this;
    return DateTime(AddTicks(ticks_, -ZoneOffsetAtLocal(ticks_) * kTicksPerSecond), Kind::Utc);
}

DateTime DateTime::ToLocal() const {
    if (kind_ != Kind::Utc) return *this;
    return DateTime(AddTicks(ticks_, ZoneOffsetAtUtc(ticks_) * kTicksPerSecond), Kind::Local);
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    return DateTime(AddTicks(ticks_, SecondsToTicks(seconds)), kind_);
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Subtracts whole ticks before turning to double, so close moments keep their small difference
    // however late the dates are.
    return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond;
}

}  // namespace dravelin
