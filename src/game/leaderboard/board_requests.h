#pragma once

#include <functional>

#include "engine/core/promise.h"
#include "game/online/api.h"

namespace dravelin {

// The game-server requests of the boards, their prizes and the social rewards. They go to the server's API; a test
// puts its own answers in their place.
struct BoardRequests {
    static inline std::function<Promise<GetLeaderboardResponse>()> getLeaderboard = [] {
        return API::EmitGetLederboard();
    };
    static inline std::function<Promise<GetMyPositionResponse>(const GetMyPositionRequest&)> getMyPosition =
        [](const GetMyPositionRequest& request) { return API::EmitGetMyPosition(request); };
    static inline std::function<Promise<Response>(const ClaimLeaderboardGift&)> claimReward =
        [](const ClaimLeaderboardGift& request) { return API::EmitClaimReward(request); };
    static inline std::function<Promise<GetSocialRewardsResponse>(const Request&)> getSocialRewards =
        [](const Request& request) { return API::EmitGetSocialRewards(request); };
};

}  // namespace dravelin
