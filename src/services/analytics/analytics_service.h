#pragma once

#include <functional>

namespace dravelin {

// A local stand-in for an analytics service: its dependency check answers, and the default instance that a
// successful check hands out records nothing and sends nothing anywhere.
class AnalyticsService {
public:
    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailablePermission,
        UnavailableUpdating,
        UnavailableUpdaterequired,
        UnavailableOther,
    };

    static AnalyticsService& DefaultInstance();
    static const char* StatusName(DependencyStatus status);

    // Answers through `done` without the caller waiting on anything; every dependency of the stand-in is at hand
    // unless the service has been disabled.
    void CheckAndFixDependenciesAsync(const std::function<void(DependencyStatus)>& done);
    void SetDisabled(bool disabled) { disabled_ = disabled; }
    bool IsChecked() const { return checked_; }
    DependencyStatus Status() const { return status_; }

private:
    AnalyticsService() = default;

    bool disabled_ = false;
    bool checked_ = false;
    DependencyStatus status_ = DependencyStatus::UnavailableOther;
};

}  // namespace dravelin
