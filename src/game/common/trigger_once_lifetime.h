#pragma once

#include <string>

#include "game/common/trigger_behaviour.h"

namespace dravelin {

// Runs once per install: the player record remembers "OnceLifetime" followed by the key.
class TriggerOnceLifetime : public TriggerBehaviour {
public:
    static constexpr std::string_view kStoredPrefix = "OnceLifetime";

    void Trigger() override;

    std::string key;
    // Whether the last trigger found the key already remembered.
    bool triggeredBefore = false;
};

}  // namespace dravelin
