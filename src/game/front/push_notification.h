#pragma once

#include <string>

#include "engine/scene/component.h"

namespace dravelin {

// Starts the push-notification service with the game's application id when the scene starts. A failure is logged
// and the game goes on without notifications.
class PushNotification : public Component {
public:
    static constexpr const char* kDefaultAppId = "6f1d2c84-93a7-4e5b-b0c2-5d8e7a41f3b9";

    std::string appId = kDefaultAppId;

protected:
    void OnStart() override;
};

}  // namespace dravelin
