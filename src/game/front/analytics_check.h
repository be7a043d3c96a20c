#pragma once

#include <functional>

#include "services/analytics/analytics_service.h"

namespace dravelin {

// Starts the analytics service's dependency check and does not wait for it: a status other than available is logged,
// and on the available one `keep` is handed the service's default instance.
void CheckAnalyticsDependencies(std::function<void(AnalyticsService&)> keep);

}  // namespace dravelin
