#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "game/online/reply_parts.h"

namespace dravelin {

// Names a weekly prize so that the same prize, sent again in the same week, is paid once.
struct GiftKeys {
    // The week of the year by the first four-day week, Monday first; the last days of December may be week 53.
    static int WeekOfYear(DateTime date);
    // "2025:W7", with the calendar year of the date; "" without a trusted clock.
    static std::string WeekKey();
    static std::string WeekKey(DateTime date);
    // "2025:W7:OneWay:1:Gold:100"; "" without a week.
    static std::string GiftKey(const LeaderboardGiftData& gift, std::string_view weekKey);

    // Whole numbers with a sign, spaces around them and thousands separators: "1,500" is 1500.
    static std::optional<int> TryParseGiftAmount(std::string_view text);
    static bool IsGiftValid(const LeaderboardGiftData& gift);
};

}  // namespace dravelin
