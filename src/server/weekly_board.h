#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace dravelin {

// The boards turn over on Monday at 00:00 UTC. A week is named by the date of its Monday, "2026-03-02".
std::string WeekOf(DateTime utc);
std::string WeekBefore(DateTime utc);

inline constexpr int kBoardLength = 100;
inline constexpr int kPrizedPlaces = 10;

struct Prize {
    std::string type;  // "Gold" or "Cash".
    std::string value;
};

// For the places 1 to 10 of last week's board.
std::optional<Prize> PrizeForPlace(int place);

// The four board modes by the names that the game sends, and the reply members that hold their lists.
struct BoardMode {
    std::string_view name;
    std::string_view list;
    std::string_view lastWeek;
};
inline constexpr BoardMode kBoardModes[] = {
    {"OneWay", "leaderboard_oneway", "last_week_oneway"},
    {"TwoWay", "leaderboard_twoway", "last_week_twoway"},
    {"TimeAttack", "leaderboard_timeattack", "last_week_timeattack"},
    {"Bomb", "leaderboard_bomb", "last_week_bomb"},
};
bool IsBoardMode(std::string_view name);

}  // namespace dravelin
