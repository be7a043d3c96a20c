/*
 * Turns the command line into launch options, then takes the game through opening, starting,
 * running and landing. A failure to open or start ends as one line on stderr and exit code 1,
 * before any frame is run.
 */
#include "app/game_main.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "app/launch.h"
#include "engine/host/application.h"

namespace dravelin {

int GameMain(int argc, char** argv, Build build) {
    LaunchOptions options;
    CLI::App cli{"Dravelin: weave through highway traffic, earn cash, buy and customise cars."};
    cli.add_option("--data-dir", options.dataDir, "The folder for progress, settings and the log");
    cli.add_option("--settings", options.settingsPath, "A settings file other than the data folder's settings.toml");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help is an answer; any other fault of the command line is a failure like the rest.
        return cli.exit(error) == 0 ? 0 : 1;
    }

    // Set before OpenGame, so that whatever opening and starting run already finds the right
    // build.
    Application::SetDeveloperBuild(build == Build::Developer);
    try {
        OpenGame(options);
        StartGame();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    RunUntilQuit();
    Land();
    return 0;
}

}  // namespace dravelin
