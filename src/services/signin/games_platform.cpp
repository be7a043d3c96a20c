/*
 * Signs the device's one account in and out. Activate must come before Authenticate, which fetches
 * the account id; DisplayName and UserId then answer from that state until SignOut.
 */
#include "services/signin/games_platform.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/host/data_folder.h"
#include "engine/host/device.h"
#include "engine/host/secret_file.h"

namespace dravelin {
namespace {}  // namespace

GamesPlatform& GamesPlatform::Instance() {
    static GamesPlatform platform;
    return platform;
}

void GamesPlatform::Initialize(const Configuration& configuration) {
    if (debugLog_) Log::Info("Games platform initialised (e-mail requested: {})", configuration.requestEmail);
}

void GamesPlatform::Activate() {
    activated_ = true;
}

void GamesPlatform::Authenticate(const std::function<void(bool success)>& done) {
    if (activated_ && !authenticated_) {
        // A failure to keep the id is logged and reported to the caller as false instead of
        // thrown; authenticated_ is set last, so it stays false.
        try {
            // 16 bytes become 32 hexadecimal digits.
            userId_ = HexDigits(ReadOrMakeSecret(DataFolder::File(kAccountFile), kAccountIdBytes));
            authenticated_ = true;
        } catch (const std::exception& error) {
            Log::Error("The local account could not be kept: {}", error.what());
        }
    }
    if (debugLog_) Log::Info("Games platform authentication: {}", authenticated_);
    if (done) done(authenticated_);
}

std::string GamesPlatform::DisplayName() const {
    return authenticated_ ? Device::UserName() : std::string();
}

std::string GamesPlatform::UserId() const {
    return authenticated_ ? userId_ : std::string();
}

// The account file and the activation are left alone, so Authenticate can sign in again.
void GamesPlatform::SignOut() {
    authenticated_ = false;
    userId_.clear();
}

}  // namespace dravelin
