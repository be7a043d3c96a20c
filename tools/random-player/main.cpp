/*
 * Runs one life of a random play session on a virtual clock and prints its result as a line of
 * JSON. After the options are read and the game is open and seeded, a RandomPlayer steps until its
 * game time is used up. A quit on the way prints the line for this life and replaces the process
 * with a new one, which gets the remaining minutes, the clock and the settled heap as options.
 * Other failures are reported with the seed and the last steps, and the program ends with 1.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/launch.h"
#include "engine/audio/audio_device.h"
#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/application.h"
#include "engine/render/renderer.h"
#include "failure.h"
#include "random_player.h"
#include "runner.h"

namespace {

using namespace dravelin;

constexpr double kSecondsPerMinute = 60;
// A share of the runs begin shortly before the weekly boards close, so that a life reaches the next week and the
// prizes of the week before.
constexpr double kWeekEndShare = 1.0 / 3;
constexpr double kWeekEndLeadMinutes[] = {10, 50};
// Mixed into the seed so that the draws for the start time do not repeat the first numbers of
// RandomPlayer, whose generator takes the plain seed.
constexpr std::uint64_t kClockSalt = 0x5eed'c10c;
constexpr int kMonday = 1;
constexpr int kDaysPerWeek = 7;

// Where the virtual clock of the first life starts: now, or a while before the next Monday begins.
DateTime FirstStart(std::uint64_t seed) {
    const DateTime now = Clock::UtcNow();
    std::mt19937_64 chance(seed ^ kClockSalt);
    if (!std::bernoulli_distribution(kWeekEndShare)(chance)) return now;
    // Gives 1 to 7 and never 0, so that a Monday leads to the Monday after it and the start does
    // not fall before today. Wednesday, day 3, gives (1 - 3 + 7 - 1) % 7 + 1 = 5 days; Monday
    // itself gives 6 % 7 + 1 = 7.
    const int daysToMonday = (kMonday - now.DayOfWeek() + kDaysPerWeek - 1) % kDaysPerWeek + 1;
    const double lead = std::uniform_real_distribution<double>(kWeekEndLeadMinutes[0], kWeekEndLeadMinutes[1])(chance);
    // Counted back from midnight: a lead of 30 minutes starts the clock on Sunday at 23:30.
    return now.Date().AddDays(daysToMonday).AddSeconds(-lead * kSecondsPerMinute);
}

void ReportFailure(random_player::RandomPlayer& player, std::uint64_t seed, int life, const std::string& why) {
    // The report goes to a file too, often.
    player.MakeRoom();
    pilot::Report(fmt::format("seed {}, life {}, after {:.1f} s of game time and {} steps, at {}: {}", seed, life,
                              player.GameSeconds(), player.Steps(), Clock::UtcNow().ToIso(), why));
    pilot::Report("the last steps:");
    for (const std::string& step : player.Recent()) pilot::Report("  " + step);
}

// A quit that the player chose ends this life of the game properly; the next one starts on the same data folder with
// the time that is left, as a player who opens the game again.
[[noreturn]] void Relaunch(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // The pointers lead into the strings of `arguments`, which must stay unchanged until execv has
    // copied them.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // execv drops what stdio still holds in its buffers, and the JSON line of this life with it.
    std::fflush(stdout);
    // Returns only when it failed. The link in /proc finds this program whatever argv[0] or the
    // working folder is.
    execv("/proc/self/exe", argv.data());
    pilot::Report("the game could not be started again");
    std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    options.offscreen = true;
    std::uint64_t seed = 1;
    double minutes = 1;
    int life = 1;
    std::string size = fmt::format("{}x{}", options.width, options.height);

    CLI::App cli{
        "Plays the game at random from a seed, without a window, on a virtual clock, and checks after every "
        "step that nothing threw, no balance went below zero, the screen offers a way on and the heap does "
        "not grow."};
    cli.add_option("--data-dir", options.dataDir, "The folder for progress, settings and the log")->required();
    cli.add_option("--seed", seed, "Chooses the game that is played; the same seed plays it again")
        ->capture_default_str();
    cli.add_option("--minutes", minutes, "Minutes of game time to play")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    bool developer = false;
    cli.add_flag("--developer", developer, "The developer build: its consoles and older tools are shown too");
    cli.add_option("--size", size, "The window's size in pixels, WIDTHxHEIGHT")->capture_default_str();
    // An empty group hides an option from the help. This one and the two below are for Relaunch to
    // pass on, not for a person to type.
    cli.add_option("--life", life, "How many times the game has been opened in this run")->group("");
    double startUtc = 0;
    cli.add_option("--utc", startUtc, "Where the clock of this life starts, in seconds since 1970")->group("");
    std::size_t settledHeap = 0;
    cli.add_option("--settled-heap", settledHeap, "The heap at which an earlier life settled, in bytes")->group("");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // exit prints the help or the error. A request for help gives 0; the library's various
        // error codes all become 1.
        return cli.exit(error) == 0 ? 0 : 1;
    }
    options.width = std::stoi(size.substr(0, size.find('x')));
    options.height = std::stoi(size.substr(size.find('x') + 1));

    Application::SetDeveloperBuild(developer);
    // A later life goes on from the moment at which the one before it quit, as the world's clock would.
    Clock::MakeVirtual(startUtc > 0 ? DateTime::FromUnixSeconds(startUtc) : FirstStart(seed));
    Log::Info("Life {} of the run starts at {}", life, Clock::UtcNow().ToIso());
    AudioDevice::OpenNone();
    try {
        OpenGame(options);
    } catch (const std::exception& error) {
        pilot::Report(error.what());
        return 1;
    }
    // Seeded between opening and starting, so that the numbers drawn from StartGame on do not
    // depend on how many OpenGame took.
    Random::SeedGame(seed);
    Renderer::SetDrawingEnabled(false);
    StartGame();

    pilot::ScriptedGame game(false);
    random_player::RandomPlayer player(
        game, seed, {static_cast<float>(options.width), static_cast<float>(options.height)}, settledHeap);
    const double limit = minutes * kSecondsPerMinute;
    try {
        while (player.GameSeconds() < limit) player.Step();
    } catch (const pilot::Failure& failure) {
        // RunFrame throws a Failure for a quit as well. With the quit requested, the run goes on
        // in a new life; without it, the failure ends the run.
        if (!Application::QuitRequested()) {
            ReportFailure(player, seed, life, failure.what());
            return 1;
        }
        Log::Info("The controls shown, each with how often it was tapped: {}", player.TappedControls());
        Land();
        // The limit on file sizes that FillDisk sets belongs to the process and outlives execv, so
        // it has to be lifted before the next life starts.
        player.MakeRoom();
        const double left = (limit - player.GameSeconds()) / kSecondsPerMinute;
        // Each life's heap levels, so that a long run shows them all and not only the last life's.
        const std::string lastStep = player.Recent().empty() ? "" : player.Recent().back();
        fmt::print("{{\"life\":{},\"quit_after_seconds\":{:.1f},\"quit_by\":{},\"heap\":\"{}\",{}}}\n", life,
                   player.GameSeconds(), Json(lastStep).Dump(), player.Heap().Describe(),
                   player.PlacesReached().Describe());
        // The seed goes up by one, or the next life would draw the same steps from the start. The
        // time left is at least one second, 0.0167 minutes: the last step may have run past the
        // limit, and --minutes takes only positive numbers. A 10 minute run that quit after 240 s
        // hands on 6.
        std::vector<std::string> again = {argv[0],
                                          "--data-dir",
                                          options.dataDir,
                                          "--seed",
                                          std::to_string(seed + 1),
                                          "--minutes",
                                          fmt::format("{:.4f}", std::max(left, 1.0 / kSecondsPerMinute)),
                                          "--size",
                                          size,
                                          "--life",
                                          std::to_string(life + 1),
                                          "--utc",
                                          fmt::format("{:.3f}", Clock::UtcNow().UnixSeconds())};
        if (developer) again.emplace_back("--developer");
        // 0 means that no level is known yet; the next life then finds its own from its second
        // visit.
        if (const std::size_t settled = player.Heap().Settled(); settled > 0) {
            again.insert(again.end(), {"--settled-heap", std::to_string(settled)});
        }
        Relaunch(again);
    } catch (const std::exception& error) {
        ReportFailure(player, seed, life, fmt::format("the game failed: {}", error.what()));
        return 1;
    }

    Log::Info("The controls shown, each with how often it was tapped: {}", player.TappedControls());
    // Land runs outside RunFrame, which would have thrown for a caught exception, so the count is
    // compared by hand.
    const int caughtBefore = CaughtCount();
    Land();
    player.MakeRoom();
    if (CaughtCount() > caughtBefore) {
        ReportFailure(player, seed, life, "a callback of the game threw while it quit; the log above says which");
        return 1;
    }
    std::string scenes;
    for (const auto& [name, visits] : player.ScenesSeen()) {
        scenes += fmt::format("{}\"{}\":{}", scenes.empty() ? "" : ",", name, visits);
    }
    fmt::print(
        "{{\"life\":{},\"seed\":{},\"game_seconds\":{:.1f},\"steps\":{},\"scenes\":{{{}}},\"heap\":\"{}\",{}}}\n", life,
        seed, player.GameSeconds(), player.Steps(), scenes, player.Heap().Describe(),
        player.PlacesReached().Describe());
    return 0;
}
