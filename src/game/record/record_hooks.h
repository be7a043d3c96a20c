#pragma once

#include <functional>
#include <string_view>

namespace dravelin {

// What the player record needs from features built above it. Each installs its part at start-up; until then the
// record gets the defaults below.
struct RecordHooks {
    static constexpr int kFallbackQualityLevel = 2;
    static constexpr float kFallbackResolutionScale = 1.0f;

    // The graphics feature's defaults for this device.
    static inline std::function<int()> defaultQualityLevel;
    static inline std::function<float()> defaultResolutionScale;

    // Sends the record to the server before a reset wipes it, unless the account's own rules say otherwise. Told the
    // name of what asked for the reset.
    static inline std::function<void(std::string_view caller)> reportReset;

    // Set by the game manager from its start until quit; the record's saves make the store durable only then.
    static inline bool appStarted = false;

    static int DefaultQualityLevel() { return defaultQualityLevel ? defaultQualityLevel() : kFallbackQualityLevel; }
    static float DefaultResolutionScale() {
        return defaultResolutionScale ? defaultResolutionScale() : kFallbackResolutionScale;
    }
};

}  // namespace dravelin
