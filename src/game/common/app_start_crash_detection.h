#pragma once

#include <vector>

#include "game/common/singleton_behaviour.h"

namespace dravelin {

// Notices a launch that died early. Each launch marks itself as crashed at once and clears the mark once it has run
// for WaitUntilStart seconds; a launch that finds the mark still set runs Crashed, and leaves the mark in place until
// a launch survives without a crashed one before it (or the player signs in).
class AppStartCrashDetection : public SingletonBehaviour<AppStartCrashDetection> {
public:
    static constexpr const char* kPreference = "IsCrashed";

    // The plain preference: a launch has begun and not yet survived its watch, or followed one that did not.
    static bool IsCrashed();
    static void SetIsCrashed(bool crashed);

    bool GameOpeningAfterrCrashed = false;
    float WaitUntilStart = 10;  // Seconds of real time.
    // At the end of the watch, the whole object goes rather than this component alone.
    bool DestroyObjectAfterStart = false;
    // Run at creation when the launch before this one crashed.
    std::vector<Action> Crashed;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine Watch();
};

}  // namespace dravelin
