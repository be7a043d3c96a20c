/*
 * Fetches the boards and the player's own position for a chosen mode and passes them to the UI
 * controller. One board reply carries the lists of all four modes, and TopList and Winners pick
 * from the stored copy. Each request takes a new number from requestVersion, and a reply is used
 * only while its number is still the latest.
 */
#include "game/leaderboard/leaderboard_manager.h"

#include "engine/core/log.h"
#include "engine/scene/lookup.h"
#include "game/leaderboard/board_requests.h"
#include "game/leaderboard/leaderboard_ui_controller.h"

namespace dravelin {

Ref<LeaderboardManager> LeaderboardManager::Instance() {
    // Looks among inactive objects too, so the manager can be found while its screen is closed.
    if (!instance_) instance_ = FindFirst<LeaderboardManager>(Search::WithInactive);
    return instance_;
}

void LeaderboardManager::OnCreate() {
    if (!instance_) instance_ = this;
    if (!uiManager) uiManager = Object().Get<LeaderboardUIController>();
}

void LeaderboardManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void LeaderboardManager::OnEnable() {
    // Forced, so each opening asks for new boards even when the mode is unchanged.
    ChageMode(LeaderboardModeType::OneWay, true);
}

void LeaderboardManager::OnDisable() {
    // Makes replies still on their way outdated, so they cannot fill the lines cleared below.
    ++requestVersion;
    if (uiManager) uiManager->ClearLines();
}

void LeaderboardManager::ChageModeUIListener(LeaderboardModeType typeNum) {
    ChageMode(typeNum, false);
}

void LeaderboardManager::ChageMode(LeaderboardModeType typeNum, bool isOnEnable) {
    // Choosing the mode already shown does nothing, but while no data has arrived it asks again.
    if (typeNum == currentMode && !isOnEnable && data) return;
    const int version = ++requestVersion;
    const Ref<LeaderboardManager> self(this);
    // If two choices take versions 5 and 6, the reply to 5 finds 6 and is dropped. The test of
    // self comes first, as the manager may be gone by then.
    auto current = [self, version] { return self && self->requestVersion == version; };
    if (uiManager) uiManager->ShowWaiting(true);

    BoardRequests::getLeaderboard()
        .Then([self, current, typeNum](const GetLeaderboardResponse& reply) {
            if (!current()) return;
            if (reply.Success()) {
                // Stored before the controller is called, so whatever it reads back from here is
                // already new. A failed reply leaves the earlier data and mode in place.
                self->data = reply;
                self->currentMode = typeNum;
                if (self->uiManager) {
                    self->uiManager->ChageMode();
                    self->uiManager->CreateLeaderboard();
                    self->uiManager->CreateLastWeekWinners();
                }
            }
            if (!self->uiManager) return;
            self->uiManager->ShowWaiting(false);
            if (!reply.Success()) self->uiManager->ShowBoardMissing();
        })
        .Catch([self, current](const std::exception& error) {
            // Logged even for an outdated request; only the screen is left alone then.
            Log::Warning("The boards could not be had: {}", error.what());
            if (!current() || !self->uiManager) return;
            self->uiManager->ShowWaiting(false);
            self->uiManager->ShowBoardMissing();
        });

    // Hides the previous mode's position until the new one arrives; if that request fails, it
    // stays hidden. The board request neither waits for it nor depends on it.
    if (uiManager) uiManager->ShowMyPosition(false);
    GetMyPositionRequest request;
    request.scoreType = std::string(NameOf(typeNum));
    BoardRequests::getMyPosition(request).Then([self, current](const GetMyPositionResponse& reply) {
        if (current() && reply.Success() && self->uiManager) self->uiManager->GetMyPosUpdate(reply.pos, reply.points);
    });
}

const std::vector<LeaderboardPlayerData>& LeaderboardManager::TopList(LeaderboardModeType mode) const {
    // Static, so that a reference can be returned before there is data. The other references point
    // into data, so they should not be kept across a new reply.
    static const std::vector<LeaderboardPlayerData> none;
    if (!data) return none;
    switch (mode) {
        case LeaderboardModeType::OneWay:
            return data->leaderboardOneWay;
        case LeaderboardModeType::TwoWay:
            return data->leaderboardTwoWay;
        case LeaderboardModeType::TimeAttack:
            return data->leaderboardTimeAttack;
        case LeaderboardModeType::Bomb:
            return data->leaderboardSpeedBomb;
    }
    return none;
}

// Follows TopList, with the same empty fallback and the same limit on how long the reference
// holds.
const std::vector<LeaderboardWinnerData>& LeaderboardManager::Winners(LeaderboardModeType mode) const {
    static const std::vector<LeaderboardWinnerData> none;
    if (!data) return none;
    switch (mode) {
        case LeaderboardModeType::OneWay:
            return data->lastWeekOneWay;
        case LeaderboardModeType::TwoWay:
            return data->lastWeekTwoWay;
        case LeaderboardModeType::TimeAttack:
            return data->lastWeekTimeAttack;
        case LeaderboardModeType::Bomb:
            return data->lastWeekSpeedBomb;
    }
    return none;
}

}  // namespace dravelin
