#pragma once

#include "engine/scene/component.h"
#include "services/analytics/analytics_service.h"

namespace dravelin {

// A developer's buttons for the ads, the sign-in, the graphics levels and the balances.
class CheatPanel : public Component {
public:
    static constexpr int kGoldGrant = 2000;
    static constexpr int kCashGrant = 20000;

    // The analytics service after a successful dependency check.
    AnalyticsService* app = nullptr;

    void ShowBanner();
    void CloseBanner();
    // Takes the ad network's banner down for good.
    void DestroyBanner();
    void LoadBanner();
    void LoadBanner2();
    void ShowInterstitial();
    void ShowRewarded();
    // Runs the analytics service's dependency check and logs what stands in its way.
    void AnalyticsTest();
    void GooglePlayLog();
    void GameCenterLog() {}
    void IncreaseLevelQuality();
    void DecreaseLevelQuality();
    void GetQuality() const;
    // Straight into the record's balances, which the counters follow; kept only by the record's next save.
    void GiveMoney();
};

}  // namespace dravelin
