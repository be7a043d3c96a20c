/*
 * Builds the text that identifies a weekly prize and checks the prize's fields. The week is taken
 * from SafeDateTime, so without a trusted time the week key is empty, and a gift key built from it
 * is empty as well.
 */
#include "game/leaderboard/gift_keys.h"

#include <limits>

#include "engine/core/text.h"
#include "game/account/safe_date_time.h"

namespace dravelin {
namespace {

constexpr int kDaysPerWeek = 7;
// Takes the week of a date's Thursday, which decides the week's number.
constexpr int kThursdayShift = 10;

int DayOfYear(DateTime date) {
    const DateTime::Fields fields = date.ToFields();
    const DateTime first = DateTime::FromFields({.year = fields.year});
    // Counts from 1, so 1 January is day 1.
    return static_cast<int>(date.Date().SecondsSince(first) / 86400) + 1;
}

bool IsCurrency(std::string_view type) {
    const std::string lower = ToLower(type);
    return lower == "gold" || lower == "cash";
}

}  // namespace

int GiftKeys::WeekOfYear(DateTime date) {
    // Sunday comes as 0 and becomes 7, so that it closes the week that Monday opens.
    const int weekday = date.DayOfWeek() == 0 ? kDaysPerWeek : date.DayOfWeek();
    // Thursday 13 February 2025 is day 44 and weekday 4: (44 - 4 + 10) / 7 is 50 / 7, week 7.
    const int week = (DayOfYear(date) - weekday + kThursdayShift) / kDaysPerWeek;
    // Friday 1 January 2027 gives (1 - 5 + 10) / 7 = 0, so the day before is asked: (365 - 4 + 10)
    // / 7 = 53.
    if (week >= 1) return week;
    // The first days of January that belong to the last week of the year before.
    return WeekOfYear(date.Date().AddSeconds(-1));
}

std::string GiftKeys::WeekKey(DateTime date) {
    return std::to_string(date.ToFields().year) + ":W" + std::to_string(WeekOfYear(date));
}

std::string GiftKeys::WeekKey() {
    if (!SafeDateTime::Success()) return "";
    const DateTime now = SafeDateTime::UtcNow();
    // Asked again after the reading, so a time no longer trusted by then yields no key.
    return SafeDateTime::Success() ? WeekKey(now) : "";
}

std::string GiftKeys::GiftKey(const LeaderboardGiftData& gift, std::string_view weekKey) {
    if (weekKey.empty()) return "";
    return std::string(weekKey) + ":" + gift.mood + ":" + std::to_string(gift.ranking) + ":" + gift.type + ":" +
           gift.value;
}

std::optional<int> GiftKeys::TryParseGiftAmount(std::string_view text) {
    std::string digits;
    for (const char c : Trim(text)) {
        // Separators are dropped wherever they stand, so a point is never a decimal sign: "1.500"
        // is 1500 too.
        if (c != ',' && c != '.' && c != ' ') digits += c;
    }
    // Blank text is an amount of 0, which IsGiftValid refuses; text made of separators alone is no
    // amount.
    if (digits.empty()) return Trim(text).empty() ? std::optional<int>(0) : std::nullopt;
    // Parsed in a wider type so that 3000000000 is refused and not cut to fit an int.
    const std::optional<long long> amount = ParseInteger(digits);
    if (!amount || *amount > std::numeric_limits<int>::max() || *amount < std::numeric_limits<int>::min()) {
        return std::nullopt;
    }
    return static_cast<int>(*amount);
}

bool GiftKeys::IsGiftValid(const LeaderboardGiftData& gift) {
    if (Trim(gift.mood).empty() || Trim(gift.type).empty() || !IsCurrency(gift.type)) return false;
    const std::optional<int> amount = TryParseGiftAmount(gift.value);
    return amount && *amount > 0;
}

}  // namespace dravelin
