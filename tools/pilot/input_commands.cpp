/*
 * Registers the commands that act on the game as a player or device would: fingers, text, keys,
 * tilt and network links. Handlers read their arguments first, then feed the event and run a
 * frame, so the game has met it before the next command. Places pass through ReadSpot, then
 * PressPoint or Locate. A press leaves its finger in game.Fingers(), where a later release finds
 * it, while tap and drag lift their own finger.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "commands.h"
#include "engine/host/reachability.h"
#include "engine/input/input.h"
#include "failure.h"
#include "screen.h"

namespace dravelin::pilot {
namespace {

constexpr double kDefaultDragSeconds = 0.25;
constexpr float kTiltLimit = 1;

// A place on the screen as a script names it: a control's label or name, or two numbers, window pixels from the lower
// left.
struct Spot {
    std::optional<Vec2> position;  // None for a label.
    std::string label;
    int words = 1;
};

bool IsNumber(const std::string& word) {
    char* end = nullptr;
    std::strtod(word.c_str(), &end);
    // The whole word must be used up: "12px" stops at "p" and is no number, and an empty word
    // leaves end at its start.
    return end != word.c_str() && *end == '\0';
}

Spot ReadSpot(const Args& args, int index) {
    const std::string& first = args.Word(index, "the place");
    // `press 40 60` is a position and takes two words. `press "40" 60` and a lone `press 40` mean
    // the label 40. An unquoted number followed by some other word is still read as a position, so
    // Number throws for y.
    if (args.WasQuoted(index) || !args.Has(index + 1) || !IsNumber(first)) return {std::nullopt, first, 1};
    const Vec2 position{static_cast<float>(args.Number(index, "x")), static_cast<float>(args.Number(index + 1, "y"))};
    return {position, {}, 2};
}

// Where a finger would press it now.
Vec2 PressPoint(const Spot& spot) {
    // A position is used as given; only a label goes through Pressable's checks.
    return spot.position ? *spot.position : Pressable(spot.label).Center();
}

// Where it lies, whether it could be pressed or not.
Vec2 Locate(const Spot& spot) {
    if (spot.position) return *spot.position;
    const std::optional<ScreenItem> item = ScreenReader::Find(spot.label);
    if (!item) throw Failure(fmt::format("nothing called \"{}\" is shown", spot.label));
    return item->Center();
}

// Down and Up each run a frame, so the game sees the press and the lift in separate frames.
void Down(ScriptedGame& game, int id, Vec2 position) {
    Input::FeedPointer(id, position, true);
    game.RunFrame();
}

void Up(ScriptedGame& game, int id, Vec2 position) {
    Input::FeedPointer(id, position, false);
    game.RunFrame();
}

}  // namespace

void AddInputCommands() {
    Commands::Add("tap", "tap \"TEXT\"", [](ScriptedGame& game, const Args& args) {
        const Vec2 center = Pressable(args.Word(0, "the control's label")).Center();
        const int id = game.FreeFingerId();
        Down(game, id, center);
        Up(game, id, center);
    });
    Commands::Add("press", "press \"TEXT\"|X Y", [](ScriptedGame& game, const Args& args) {
        const Spot spot = ReadSpot(args, 0);
        const Vec2 position = PressPoint(spot);
        const int id = game.FreeFingerId();
        // Recorded before the frame runs. For a position the label is empty, and release matches
        // on the position instead.
        game.Fingers().push_back({id, position, spot.label});
        Down(game, id, position);
    });
    Commands::Add("release", "release [\"TEXT\"|X Y]", [](ScriptedGame& game, const Args& args) {
        std::vector<ScriptedGame::Finger>& fingers = game.Fingers();
        if (fingers.empty()) throw Failure("no finger is down");
        // Without an argument, the finger pressed last is lifted.
        auto finger = fingers.end() - 1;
        if (args.Has(0)) {
            // By what it pressed: the control may have moved or been covered since.
            const Spot spot = ReadSpot(args, 0);
            // Exact comparison works because the same written numbers give the same floats. Of
            // several matches, the one pressed earliest is taken.
            finger = std::ranges::find_if(fingers, [&](const ScriptedGame::Finger& f) {
                return spot.position ? f.position == *spot.position : f.label == spot.label;
            });
            if (finger == fingers.end()) throw Failure("no finger is down there");
        }
        // Copied, since erase invalidates the iterator and Up still needs the id and position.
        const ScriptedGame::Finger released = *finger;
        fingers.erase(finger);
        Up(game, released.id, released.position);
    });
    Commands::Add("drag", "drag \"TEXT\"|X Y  \"TEXT\"|X Y  [SECONDS]", [](ScriptedGame& game, const Args& args) {
        const Spot start = ReadSpot(args, 0);
        // Both ends are resolved before the finger goes down, so a place that cannot be found
        // leaves no finger behind.
        const Vec2 from = PressPoint(start);
        // The end need not be pressable: it is where the finger goes.
        const Spot end = ReadSpot(args, start.words);
        const Vec2 to = Locate(end);
        // The optional time follows both places: for `drag "A" 10 20 0.5` the places take 1 + 2
        // words, so the time is argument 3.
        const int next = start.words + end.words;
        const double seconds = args.Has(next) ? args.Number(next, "the drag's time") : kDefaultDragSeconds;
        if (seconds < 0) throw Failure("the drag's time cannot be negative");

        const int id = game.FreeFingerId();
        Down(game, id, from);
        // At least one step, so that a drag of 0 seconds still moves to its end and the division
        // below has no zero.
        const int steps = std::max(1, static_cast<int>(std::lround(seconds / ScriptedGame::kFrameSeconds)));
        for (int step = 1; step <= steps; ++step) {
            // Counting from 1 makes the last share 1: four steps give 0.25, 0.5, 0.75 and 1.
            const float share = static_cast<float>(step) / static_cast<float>(steps);
            Input::FeedPointer(id, from + (to - from) * share, true);
            game.RunFrame();
        }
        Up(game, id, to);
    });
    Commands::Add("type", "type \"TEXT\"", [](ScriptedGame& game, const Args& args) {
        Input::FeedText(args.Word(0, "the text"));
        game.RunFrame();
    });
    Commands::Add("key", "key NAME down|up", [](ScriptedGame& game, const Args& args) {
        const std::string& name = args.Word(0, "the key's name");
        const std::string& state = args.Word(1, "down or up");
        if (state != "down" && state != "up") throw Failure(fmt::format("a key goes down or up, not {}", state));
        Input::FeedKey(name, state == "down");
        game.RunFrame();
    });
    Commands::Add("tilt", "tilt X", [](ScriptedGame& game, const Args& args) {
        const double tilt = args.Number(0, "the tilt");
        if (std::abs(tilt) > kTiltLimit) throw Failure("the tilt goes from -1 to 1");
        Input::FeedTilt(static_cast<float>(tilt));
        game.RunFrame();
    });
    // The device's links as the game sees them: only loopback, or loopback and a wired link with an address.
    Commands::Add("network", "network off|on", [](ScriptedGame& game, const Args& args) {
        const std::string& state = args.Word(0, "off or on");
        if (state != "off" && state != "on") throw Failure(fmt::format("the network goes off or on, not {}", state));
        std::vector<Reachability::NetworkInterface> links{{"lo", true, true, {"127.0.0.1", "::1"}}};
        if (state == "on") links.push_back({"eth0", true, false, {"192.168.1.20"}});
        // Captured by value, because the source outlives this handler's local list.
        Reachability::SetInterfaceSource([links] { return links; });
        game.RunFrame();
    });
}

}  // namespace dravelin::pilot
