/*
 * Assigns the two static slots through which race scores reach the online API and received prizes
 * reach the gift manager.
 */
#include "game/leaderboard/board_hooks.h"

#include "engine/core/log.h"
#include "game/leaderboard/leaderboard_gift_manager.h"
#include "game/online/api.h"
#include "game/online/player_manager.h"
#include "game/race/race_hooks.h"

namespace dravelin {

void BoardHooks::Install() {
    // Later calls do nothing, so a slot that was given another function after the first call keeps
    // it.
    static bool installed = false;
    if (installed) return;
    installed = true;
    // The reply only echoes the score.
    RaceHooks::reportBestScore = [](std::string_view mode, int score) {
        BestScoreUpdateRequest request;
        request.scoreType = std::string(mode);
        request.score = score;
        API::EmitBestScoreUpdate(request).Catch([](const std::exception& error) {
            Log::Warning("The best score did not reach the board: {}", error.what());
        });
    };
    PlayerManager::giveLeaderboardRewards = [](const std::vector<LeaderboardGiftData>& gifts) {
        // The list is passed on only if a manager exists at this moment; it is not kept for a
        // later one.
        if (const Ref<LeaderboardGiftManager> manager = LeaderboardGiftManager::Instance()) manager->GiveRewards(gifts);
    };
}

}  // namespace dravelin
