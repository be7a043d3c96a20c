/*
 * Turns a command line into one scripted run of the game and an exit code: 0 for a pass or for
 * help, 1 for a failure. The script is read and checked in full before the game is opened, so a
 * misspelt command costs no launch. Clock, audio and developer build are set before OpenGame, the
 * seed between OpenGame and StartGame. After the script, Land ends the run, and exceptions caught
 * during it also count as a failure.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <cstdint>
#include <iostream>
#include <iterator>
#include <optional>
#include <regex>

#include "app/launch.h"
#include "commands.h"
#include "engine/audio/audio_device.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/guard.h"
#include "engine/core/random.h"
#include "engine/host/application.h"
#include "engine/render/renderer.h"
#include "runner.h"

namespace {

using namespace dravelin;

std::optional<std::string> ReadScript(const std::string& path) {
    // Only a file can yield no value; standard input is read to its end, and may be empty.
    if (path != "-") return ReadFile(path);
    return std::string(std::istreambuf_iterator<char>(std::cin), {});
}

}  // namespace

int main(int argc, char** argv) {
    // Must come first: the help footer and CheckScript both read the table that this fills.
    pilot::AddAllCommands();

    LaunchOptions options;
    options.offscreen = true;
    std::optional<std::uint64_t> seed;
    std::string size = fmt::format("{}x{}", options.width, options.height);
    bool realTime = false;
    std::string scriptPath;

    CLI::App cli{"Runs the game from a script, one command a line, without a window on the screen."};
    cli.add_option("--data-dir", options.dataDir, "The folder for progress, settings and the log");
    cli.add_option("--settings", options.settingsPath, "A settings file other than the data folder's settings.toml");
    cli.add_option("--seed", seed, "Seeds the game's generator, so that a run replays exactly");
    cli.add_option("--size", size, "The window's size in pixels, WIDTHxHEIGHT")
        ->capture_default_str()
        ->check([](const std::string& text) {
            // An empty string means accepted. One to five digits without a leading zero keep each
            // side within 1 to 99999, so the stoi calls below can neither throw nor give 0.
            return std::regex_match(text, std::regex("[1-9][0-9]{0,4}x[1-9][0-9]{0,4}")) ? "" : "must be WIDTHxHEIGHT";
        });
    cli.add_flag("--real-time", realTime, "Frames take the time they really take, on the device's clocks");
    bool developer = false;
    cli.add_flag("--developer", developer, "The developer build: its consoles and older tools are shown");
    cli.add_option("SCRIPT", scriptPath, "The script, or - for standard input")->required();
    cli.footer("Commands, one a line (X Y are window pixels from the lower left; # begins a comment):\n" +
               pilot::Commands::Usage());
    try {
        // Help also arrives as a ParseError; exit prints it and returns 0.
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help is an answer; any other fault of the command line is a failure like the rest.
        return cli.exit(error) == 0 ? 0 : 1;
    }
    options.width = std::stoi(size.substr(0, size.find('x')));
    options.height = std::stoi(size.substr(size.find('x') + 1));

    const std::optional<std::string> text = ReadScript(scriptPath);
    if (!text) {
        pilot::Report(fmt::format("the script {} cannot be read", scriptPath));
        return 1;
    }
    const std::vector<pilot::Line> lines = pilot::ParseScript(*text);
    if (const std::string fault = pilot::CheckScript(lines); !fault.empty()) {
        pilot::Report(fault);
        return 1;
    }

    // The game's dates start at today's, then move with the frames alone.
    if (!realTime) Clock::MakeVirtual(Clock::UtcNow());
    // Scripted runs are silent.
    AudioDevice::OpenNone();
    Application::SetDeveloperBuild(developer);
    try {
        OpenGame(options);
    } catch (const std::exception& error) {
        pilot::Report(error.what());
        return 1;
    }
    if (seed) Random::SeedGame(*seed);
    Renderer::SetDrawingEnabled(false);
    StartGame();

    pilot::ScriptedGame game(realTime);
    bool passed = pilot::RunScript(lines, game);
    // Taken before Land, so that only what is caught while quitting is counted.
    const int caughtBefore = CaughtCount();
    Land();
    // A script that failed has already been reported, and the result is 1 either way.
    if (passed && CaughtCount() > caughtBefore) {
        pilot::Report("a callback of the game threw while it quit; the log above says which");
        passed = false;
    }
    return passed ? 0 : 1;
}
