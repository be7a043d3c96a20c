#pragma once

#include <functional>
#include <string>

namespace dravelin {

// A local stand-in for a games platform: one account for this device, with a random 128-bit id that is made at first
// launch and kept in the data folder, named after the device's user. It has the calls of a real platform and sends
// nothing anywhere.
class GamesPlatform {
public:
    static constexpr const char* kAccountFile = "account.id";
    static constexpr std::size_t kAccountIdBytes = 16;

    struct Configuration {
        bool requestEmail = false;
    };

    static GamesPlatform& Instance();

    void SetDebugLog(bool enabled) { debugLog_ = enabled; }
    void Initialize(const Configuration& configuration);
    // Makes this the games platform of the run; authentication needs it.
    void Activate();
    bool IsActivated() const { return activated_; }

    // Answers at once with true once the platform is active, false before.
    void Authenticate(const std::function<void(bool success)>& done);
    bool IsAuthenticated() const { return authenticated_; }
    // Both empty while nobody is signed in.
    std::string DisplayName() const;
    std::string UserId() const;
    void SignOut();

private:
    GamesPlatform() = default;

    bool debugLog_ = false;
    bool activated_ = false;
    bool authenticated_ = false;
    std::string userId_;
};

}  // namespace dravelin
