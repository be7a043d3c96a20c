#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dravelin {

// A date and time from year 1 to year 9999; the default is the earliest. Arithmetic stops at the two ends.
// Comparison and subtraction look at the reading alone, not at the kind.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    struct Fields {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    DateTime() = default;

    // Throws std::out_of_range for a date that does not exist.
    static DateTime FromFields(const Fields& fields, Kind kind = Kind::Utc);
    static DateTime FromUnixSeconds(double seconds);
    // Reads what ToIso and ToString write, and a date without a time. A text with an offset gives local time.
    static std::optional<DateTime> Parse(std::string_view text);

    // "2026-03-01T17:05:09.25Z": the fraction only when there is one, then Z, the offset or nothing, by kind.
    std::string ToIso() const;
    // "2026-03-01 17:05:09", whatever the locale.
    std::string ToString() const;

    Fields ToFields() const;
    double UnixSeconds() const;
    Kind GetKind() const { return kind_; }
    // 0 is Sunday.
    int DayOfWeek() const;
    // Midnight at the start of the same day.
    DateTime Date() const;
    // Both leave a time of unspecified kind as it reads.
    DateTime ToUtc() const;
    DateTime ToLocal() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddHours(days * 24); }
    double SecondsSince(DateTime earlier) const;

    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    DateTime(std::int64_t ticks, Kind kind);

    std::int64_t ticks_ = 0;  // 100 ns each, since 0001-01-01.
    Kind kind_ = Kind::Unspecified;
};

}  // namespace dravelin
