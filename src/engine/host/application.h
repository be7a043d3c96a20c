#pragma once

#include <string>

#include "engine/core/event.h"

namespace dravelin {

// The life of the program, from its first scene to its quit.
class Application {
public:
    static std::string Version();
    // The developer build (dravelin-dev) shows consoles and tools that the player's build leaves out. Set once, before
    // the game opens.
    static bool IsDeveloperBuild();
    static void SetDeveloperBuild(bool developer);

    // Start-up hooks.
    static inline Event<> BeforeFirstScene;
    static inline Event<> AfterFirstScene;

    // Both are raised after the components have been told; Quitting while they still exist.
    static inline Event<bool> PauseChanged;
    static inline Event<> Quitting;

    // Runs the hooks around the load of the scene of build index 0.
    static void Start();
    // The window reports these.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    static bool IsPaused();

    // Asks the main loop to end after this frame. Safe in a signal handler.
    static void Quit();
    static bool QuitRequested();
    // A proper quit: tells the components, destroys everything, saves the plain preferences.
    static void Shutdown();

    // Frames a second; 0 or less means as fast as the display goes.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace dravelin
