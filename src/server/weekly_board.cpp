/*
 * Names the board weeks, looks up prizes by place and checks mode names; nothing here keeps state
 * between calls.
 */
#include "server/weekly_board.h"

#include <array>

namespace dravelin {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kMonday = 1;

const std::array<Prize, kPrizedPlaces> kPrizes = {{
    {"Gold", "100"},
    {"Gold", "75"},
    {"Gold", "50"},
    {"Cash", "50000"},
    {"Cash", "40000"},
    {"Cash", "30000"},
    {"Cash", "25000"},
    {"Cash", "20000"},
    {"Cash", "15000"},
    {"Cash", "10000"},
}};

DateTime MondayOf(DateTime utc) {
    // Adding 7 before the remainder keeps the count from going negative: day 0 gives (0 - 1 + 7) %
    // 7 = 6 days back, and day 1 gives 0.
    const int sinceMonday = (utc.DayOfWeek() - kMonday + kDaysPerWeek) % kDaysPerWeek;
    return utc.Date().AddDays(-sinceMonday);
}

std::string DayName(DateTime day) {
    return day.ToString().substr(0, 10);
}

}  // namespace

std::string WeekOf(DateTime utc) {
    return DayName(MondayOf(utc));
}

std::string WeekBefore(DateTime utc) {
    return DayName(MondayOf(utc).AddDays(-kDaysPerWeek));
}

std::optional<Prize> PrizeForPlace(int place) {
    if (place < 1 || place > kPrizedPlaces) return std::nullopt;
    // Place 1 is index 0, so the row order of kPrizes is the order of the places.
    return kPrizes[place - 1];
}

bool IsBoardMode(std::string_view name) {
    for (const BoardMode& mode : kBoardModes) {
        if (mode.name == name) return true;
    }
    return false;
}

}  // namespace dravelin
