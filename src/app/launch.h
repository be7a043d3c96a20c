#pragma once

#include <string>

#include "app/settings.h"

namespace dravelin {

struct LaunchOptions {
    std::string dataDir;       // Empty: the default folder.
    std::string settingsPath;  // Empty: settings.toml in the data folder.
    bool offscreen = false;    // No window on the screen; pictures are only read back.
    int width = 1280;
    int height = 720;
};

// Opens, in this order, the data folder, the log, the preference stores, the settings, the window and the renderer,
// and offers the content and the start-up hooks to the engine. Throws std::runtime_error with one sentence for the
// player.
void OpenGame(const LaunchOptions& options);
// Loads the first scene, with the start-up hooks around it.
void StartGame();

// One frame that stands for that much time: what the window reports, if one is open, then the frame loop. Drawing
// happens inside unless it is turned off; the picture is not shown.
void RunFrame(double seconds);
// Runs frames in real time, paced to the target frame rate and shown, until the game is asked to quit.
void RunUntilQuit();

// A proper quit: the components are told, everything is destroyed, the plain preferences are saved, the window goes.
void Land();

}  // namespace dravelin
