/*
 * Passes appId to the push service; only exceptions derived from std::exception are caught here.
 */
#include "game/front/push_notification.h"

#include "engine/core/log.h"
#include "services/push/push_service.h"

namespace dravelin {

void PushNotification::OnStart() {
    try {
        PushService::Instance().Initialize(appId);
    } catch (const std::exception& error) {
        Log::Error("Push notifications could not start: {}", error.what());
    }
}

}  // namespace dravelin
