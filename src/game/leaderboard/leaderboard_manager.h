#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "game/leaderboard/leaderboard_mode.h"
#include "game/online/response.h"

namespace dravelin {

class LeaderboardUIController;

// Asks the server for the boards of one mode at a time and hands them to the view. Each request cycle has a number;
// a reply of an older cycle, or one that comes after the screen has closed, is dropped.
class LeaderboardManager : public Component {
public:
    Ref<LeaderboardUIController> uiManager;
    std::optional<GetLeaderboardResponse> data;
    LeaderboardModeType currentMode = LeaderboardModeType::OneWay;
    int requestVersion = 0;

    // The first one created, else the first found.
    static Ref<LeaderboardManager> Instance();

    void ChageMode(LeaderboardModeType typeNum, bool isOnEnable);
    // The mode tabs.
    void ChageModeUIListener(LeaderboardModeType typeNum);

    // The lists of a mode; none when missing.
    const std::vector<LeaderboardPlayerData>& TopList(LeaderboardModeType mode) const;
    const std::vector<LeaderboardWinnerData>& Winners(LeaderboardModeType mode) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline Ref<LeaderboardManager> instance_;
};

}  // namespace dravelin
