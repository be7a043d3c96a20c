#pragma once

#include <string>
#include <string_view>

namespace dravelin {

// A local stand-in for a push-notification service: it takes the game's application id, remembers that it started
// and sends nothing anywhere. Nothing else of a push service is used.
class PushService {
public:
    // An application id is 36 characters: hexadecimal groups of 8, 4, 4, 4 and 12, joined by hyphens.
    static constexpr std::size_t kAppIdLength = 36;

    static PushService& Instance();
    static bool IsAppId(std::string_view text);

    // Throws std::invalid_argument for an id that is not of that form, and leaves the service as it was.
    void Initialize(const std::string& appId);
    bool IsInitialized() const { return initialized_; }
    const std::string& AppId() const { return appId_; }

private:
    PushService() = default;

    bool initialized_ = false;
    std::string appId_;
};

}  // namespace dravelin
