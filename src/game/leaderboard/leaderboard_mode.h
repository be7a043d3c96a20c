#pragma once

#include <string_view>

namespace dravelin {

// The four weekly boards; a value's name is the board's name on the wire.
enum class LeaderboardModeType { OneWay = 0, TwoWay = 1, TimeAttack = 2, Bomb = 3 };

inline constexpr LeaderboardModeType kLeaderboardModes[] = {LeaderboardModeType::OneWay, LeaderboardModeType::TwoWay,
                                                            LeaderboardModeType::TimeAttack, LeaderboardModeType::Bomb};

std::string_view NameOf(LeaderboardModeType mode);

}  // namespace dravelin
