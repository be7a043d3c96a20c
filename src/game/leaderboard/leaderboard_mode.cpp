/*
 * Maps a mode to its board's name as a view of a string literal; a value outside the enum gives an
 * empty view.
 */
#include "game/leaderboard/leaderboard_mode.h"

namespace dravelin {

std::string_view NameOf(LeaderboardModeType mode) {
    switch (mode) {
        case LeaderboardModeType::OneWay:
            return "OneWay";
        case LeaderboardModeType::TwoWay:
            return "TwoWay";
        case LeaderboardModeType::TimeAttack:
            return "TimeAttack";
        case LeaderboardModeType::Bomb:
            return "Bomb";
    }
    return "";
}

}  // namespace dravelin
