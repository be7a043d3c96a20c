#pragma once

#include <map>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/template.h"
#include "engine/ui/graphic.h"
#include "game/leaderboard/leaderboard_lines.h"
#include "game/leaderboard/leaderboard_mode.h"

namespace dravelin {

struct LeaderboardHeaderUI {
    Ref<Graphic> icon;
    Ref<Text> txt;
    Ref<SceneObject> selected;  // Marks the chosen tab.
};
using LeaderboardHeaderModeDict = std::map<LeaderboardModeType, LeaderboardHeaderUI>;

// Days, hours, minutes and seconds until the boards turn over on Monday at 00:00 UTC.
struct WeeklyCountdown {
    int days = 0, hours = 0, minutes = 0, seconds = 0;

    static WeeklyCountdown At(DateTime utc);
};

// The board screen's view: the mode tabs, this week's lines, last week's winners, the own place and the countdown.
// Its lines are pooled and reused; it reads the mode and the lists from the board manager.
class LeaderboardUIController : public Component {
public:
    static constexpr float kFirstTickSeconds = 0.1f;
    static constexpr float kTickSeconds = 1;
    static constexpr int kBoardLines = 100;
    static constexpr int kWinnerLines = 10;

    LeaderboardHeaderModeDict headerModeDict;
    Color normalTextColor = kWhite, selectedTextColor = kWhite;
    Ref<SceneObject> grid, winnersGrid;
    TemplatePtr boardLine, winnerLine;
    Ref<SceneObject> waiting;
    // The board's empty states: no line shown, and no board come from the server at all; each may be none.
    Ref<SceneObject> emptyBoard, unreachableBoard;
    std::vector<Ref<LeaderboardPlayer>> boardPool;
    std::vector<Ref<LeaderboardWinner>> winnerboardPool;
    Ref<Text> dayCount, hourCount, minuteCount, secondCount;
    Ref<SceneObject> myPosPanel;
    Ref<Text> myPosUsername, myPosRow, myPosScore;

    void ChageMode();
    void CreateLeaderboard();
    void CreateLastWeekWinners();
    void ClearLines();
    void GetMyPosUpdate(int row, int score);
    void UpdateTimer();
    void ShowWaiting(bool show);
    void ShowMyPosition(bool show);
    void ShowEmptyStates();
    // The latest board did not come: with no line left on show, the screen says so rather than look empty.
    void ShowBoardMissing();

    // Layout tools: a fresh pool of numbered lines.
    void CreateLeaderboardGridItems();
    void CreateWinnerboardGridItems();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool AnyLineShown() const;
    LeaderboardPlayer& BoardLine(std::size_t at);
    LeaderboardWinner& WinnerLine(std::size_t at);
};

}  // namespace dravelin
