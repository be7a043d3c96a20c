#pragma once

#include "engine/core/event.h"
#include "game/ads/ad_manager.h"

namespace dravelin {

// The one road to the ads: any feature raises a request, and the manager of that kind answers it.
struct KQEvents {
    // The kind, whether to show (banners only), and what to run once the ad has done its part.
    static inline Event<AdManager::AdType, bool, AdManager::Reward> ShowHideEvents;
    static inline Event<> AdManagerInit;
};

}  // namespace dravelin
