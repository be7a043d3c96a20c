/*
 * Draws the leaderboard screen from what the board manager holds. The two create methods clear the
 * pooled lines, read the list of the manager's current mode and fill one line per entry, building
 * more when the pool is too short. Which empty state appears follows from whether a board line is
 * active, whether the waiting object is active and whether the manager has data, so these must be
 * up to date before ShowEmptyStates runs. A repeating call, started on enable and cancelled by
 * name on disable, drives the weekly countdown.
 */
#include "game/leaderboard/leaderboard_ui_controller.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "game/common/scene_object_ext.h"
#include "game/leaderboard/leaderboard_manager.h"
#include "game/record/database.h"

namespace dravelin {
namespace {

constexpr const char* kTimerCall = "UpdateTimer";
constexpr int kSunday = 7;

// Rewritten only when the number differs, so a counter that stands still is not laid out again.
void SetCounter(const Ref<Text>& counter, int value, bool twoDigits) {
    if (!counter) return;
    const std::optional<long long> shown = ParseInteger(counter->text);
    if (shown && *shown == value) return;
    // Padding applies below 10 only: 7 becomes "07" and 12 stays "12".
    counter->text = twoDigits && value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

void Activate(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

WeeklyCountdown WeeklyCountdown::At(DateTime utc) {
    const DateTime::Fields now = utc.ToFields();
    // Sunday comes as 0 and is counted as 7, so the whole days left run from 6 on Monday down to 0
    // on Sunday.
    const int day = utc.DayOfWeek() == 0 ? kSunday : utc.DayOfWeek();
    // Counts to the end of Sunday. Wednesday 10:15:30 gives 7 - 3 = 4 days, 13 hours, 44 minutes
    // and 30 seconds.
    WeeklyCountdown left{kSunday - day, 23 - now.hour, 59 - now.minute, 60 - now.second};
    // On a full minute the seconds would read 60, so they carry upwards. Monday 00:00:00 starts as
    // 6 days 23:59:60 and ends as 7 days 00:00:00. Minutes must be settled before hours, and hours
    // before days, since one carry can cause the next.
    if (now.second == 0) {
        left.seconds = 0;
        ++left.minutes;
    }
    if (left.minutes == 60) {
        left.minutes = 0;
        ++left.hours;
    }
    if (left.hours == 24) {
        left.hours = 0;
        ++left.days;
    }
    return left;
}

void LeaderboardUIController::OnEnable() {
    // The tab of the mode on show is lit from the start, even before the first board has come.
    ChageMode();
    CallRepeating(kTimerCall, kFirstTickSeconds, kTickSeconds, [this] { UpdateTimer(); });
}

void LeaderboardUIController::OnDisable() {
    CancelCalls(kTimerCall);
}

void LeaderboardUIController::UpdateTimer() {
    const WeeklyCountdown left = WeeklyCountdown::At(Clock::UtcNow());
    SetCounter(dayCount, left.days, false);
    SetCounter(hourCount, left.hours, true);
    SetCounter(minuteCount, left.minutes, true);
    SetCounter(secondCount, left.seconds, true);
}

void LeaderboardUIController::ChageMode() {
    const Ref<LeaderboardManager> manager = LeaderboardManager::Instance();
    if (!manager) return;
    auto paint = [](const LeaderboardHeaderUI& tab, Color color, bool selected) {
        if (tab.txt) tab.txt->color = color;
        if (tab.icon) tab.icon->color = color;
        Activate(tab.selected, selected);
    };
    // Every tab is reset first, so the one chosen before loses its mark; a mode without a tab
    // leaves none lit.
    for (const auto& [mode, tab] : headerModeDict) paint(tab, normalTextColor, false);
    const auto chosen = headerModeDict.find(manager->currentMode);
    if (chosen != headerModeDict.end()) paint(chosen->second, selectedTextColor, true);
}

LeaderboardPlayer& LeaderboardUIController::BoardLine(std::size_t at) {
    // Builds every line up to the asked index: a pool of 2 asked for index 4 grows to 5. The
    // template must carry a LeaderboardPlayer, because the new line is dereferenced on return.
    while (boardPool.size() <= at) {
        SceneObject& object = boardLine->Build(grid.Get());
        object.SetName(std::to_string(boardPool.size()));
        boardPool.push_back(object.Get<LeaderboardPlayer>());
    }
    return *boardPool[at];
}

LeaderboardWinner& LeaderboardUIController::WinnerLine(std::size_t at) {
    while (winnerboardPool.size() <= at) {
        SceneObject& object = winnerLine->Build(winnersGrid.Get());
        object.SetName(std::to_string(winnerboardPool.size()));
        winnerboardPool.push_back(object.Get<LeaderboardWinner>());
        object.SetActive(true);
    }
    return *winnerboardPool[at];
}

void LeaderboardUIController::CreateLeaderboard() {
    // Without this, a list shorter than the previous one would leave old entries below its end.
    for (const Ref<LeaderboardPlayer>& line : boardPool) {
        if (line) line->Clear();
    }
    const Ref<LeaderboardManager> manager = LeaderboardManager::Instance();
    if (!manager) return;
    const std::string own = Database::Instance().IdNumber();
    const auto& list = manager->TopList(manager->currentMode);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const LeaderboardPlayerData& entry = list[i];
        // Places count from 1 in list order. The own line is matched by id number; the check for
        // an empty own id keeps entries without an id from being marked as the player's.
        BoardLine(i).Show(static_cast<int>(i) + 1, entry, entry.GetScoreForMode(static_cast<int>(manager->currentMode)),
                          !own.empty() && entry.idnumber == own);
    }
    ShowEmptyStates();
}

void LeaderboardUIController::CreateLastWeekWinners() {
    for (const Ref<LeaderboardWinner>& line : winnerboardPool) {
        if (line) line->Clear();
    }
    const Ref<LeaderboardManager> manager = LeaderboardManager::Instance();
    if (!manager) return;
    const std::string own = Database::Instance().Username();
    const auto& list = manager->Winners(manager->currentMode);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Winners are matched by user name, not by id number as the board lines are.
        WinnerLine(i).Show(static_cast<int>(i) + 1, list[i], !own.empty() && list[i].username == own);
    }
    ShowEmptyStates();
}

void LeaderboardUIController::ClearLines() {
    for (const Ref<LeaderboardPlayer>& line : boardPool) {
        if (line) line->Clear();
    }
    for (const Ref<LeaderboardWinner>& line : winnerboardPool) {
        if (line) line->Clear();
    }
}

void LeaderboardUIController::GetMyPosUpdate(int row, int score) {
    if (myPosUsername) myPosUsername->text = Database::Instance().Username();
    if (myPosRow) myPosRow->text = std::to_string(row);
    if (myPosScore) myPosScore->text = std::to_string(score);
    Activate(myPosPanel, true);
}

bool LeaderboardUIController::AnyLineShown() const {
    return std::any_of(boardPool.begin(), boardPool.end(),
                       [](const Ref<LeaderboardPlayer>& line) { return line && line->Object().IsActiveSelf(); });
}

void LeaderboardUIController::ShowEmptyStates() {
    const bool anyLine = AnyLineShown();
    const Ref<LeaderboardManager> manager = LeaderboardManager::Instance();
    const bool loading = waiting && waiting->IsActiveSelf();
    // No data means that there is no board to call empty, so it leads to the unreachable state
    // instead; while waiting, neither state shows.
    const bool none = !manager || !manager->data;
    Activate(emptyBoard, !anyLine && !loading && !none);
    Activate(unreachableBoard, none && !loading);
}

void LeaderboardUIController::ShowBoardMissing() {
    if (AnyLineShown()) return;
    // Set directly rather than through ShowEmptyStates, which would choose the empty board if the
    // manager still held data.
    Activate(emptyBoard, false);
    Activate(unreachableBoard, true);
}

void LeaderboardUIController::ShowWaiting(bool show) {
    // The waiting object must switch first, since ShowEmptyStates reads its active state.
    Activate(waiting, show);
    ShowEmptyStates();
}

void LeaderboardUIController::ShowMyPosition(bool show) {
    Activate(myPosPanel, show);
}

void LeaderboardUIController::CreateLeaderboardGridItems() {
    SceneObjectExt::DestroyChildren(grid);
    // The pool must be emptied along with the grid; otherwise BoardLine would hand out lines whose
    // objects were just destroyed.
    boardPool.clear();
    for (int i = 0; i < kBoardLines; ++i) {
        LeaderboardPlayer& line = BoardLine(i);
        // BoardLine names its objects from 0; here they are renamed to match the place shown, 1 to
        // 100.
        line.Object().SetName(std::to_string(i + 1));
        if (line.number) line.number->text = std::to_string(i + 1);
    }
}

void LeaderboardUIController::CreateWinnerboardGridItems() {
    SceneObjectExt::DestroyChildren(winnersGrid);
    winnerboardPool.clear();
    for (int i = 0; i < kWinnerLines; ++i) {
        LeaderboardWinner& line = WinnerLine(i);
        line.Object().SetName(std::to_string(i + 1));
        if (line.rank) line.rank->text = std::to_string(i + 1);
    }
}

}  // namespace dravelin
