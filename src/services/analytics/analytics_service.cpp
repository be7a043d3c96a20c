/*
 * Holds one service object for the whole program, whose dependency check answers before it returns
 * and is remembered for Status and IsChecked.
 */
#include "services/analytics/analytics_service.h"

namespace dravelin {

AnalyticsService& AnalyticsService::DefaultInstance() {
    static AnalyticsService service;
    return service;
}

const char* AnalyticsService::StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther:
            // Leaving the switch lets this value and one outside the enum share the final return,
            // so the result is never null.
            break;
    }
    return "UnavailableOther";
}

void AnalyticsService::CheckAndFixDependenciesAsync(const std::function<void(DependencyStatus)>& done) {
    // Stored before done runs, so the callback can already read the result through Status. A later
    // SetDisabled shows only after the next check.
    status_ = disabled_ ? DependencyStatus::UnavailableDisabled : DependencyStatus::Available;
    checked_ = true;
    if (done) done(status_);
}

}  // namespace dravelin
