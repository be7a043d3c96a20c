/*
 * Puts the caller's callback inside the service's own, so that callers handle success only and
 * failures end in the log.
 */
#include "game/front/analytics_check.h"

#include "engine/core/log.h"

namespace dravelin {

void CheckAnalyticsDependencies(std::function<void(AnalyticsService&)> keep) {
    AnalyticsService::DefaultInstance().CheckAndFixDependenciesAsync(
        [keep = std::move(keep)](AnalyticsService::DependencyStatus status) {
            if (status != AnalyticsService::DependencyStatus::Available) {
                Log::Error("Could not resolve all analytics dependencies: {}", AnalyticsService::StatusName(status));
            } else if (keep) {
                // An empty `keep` is allowed; the check then runs just for its log line.
                keep(AnalyticsService::DefaultInstance());
            }
        });
}

}  // namespace dravelin
