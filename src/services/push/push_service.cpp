/*
 * Checks the form of an application id and keeps the last accepted one in a single shared service.
 */
#include "services/push/push_service.h"

#include <cctype>
#include <stdexcept>

#include "engine/core/log.h"

namespace dravelin {

PushService& PushService::Instance() {
    static PushService service;
    return service;
}

bool PushService::IsAppId(std::string_view text) {
    if (text.size() != kAppIdLength) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The group lengths put the hyphens here: 8, then 8 + 1 + 4 = 13, then 18 and 23.
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast is needed because isxdigit is undefined for negative char values.
        if (hyphen ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

void PushService::Initialize(const std::string& appId) {
    if (!IsAppId(appId)) throw std::invalid_argument("the push application id is not of the form of one");
    appId_ = appId;
    initialized_ = true;
    Log::Info("Push notifications started; nothing is sent from this device");
}

}  // namespace dravelin
