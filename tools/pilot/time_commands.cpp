#include <fmt/core.h>

#include "commands.h"
#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "failure.h"
#include "screen.h"

namespace dravelin::pilot {
namespace {

constexpr double kDefaultLimitSeconds = 60;

double Limit(const Args& args, int index) {
    if (!args.Has(index)) return kDefaultLimitSeconds;
    const double seconds = args.Number(index, "the time limit");
    if (seconds < 0) throw Failure("the time limit cannot be negative");
    return seconds;
}

bool SceneIs(std::string_view name) {
    return Scenes::Active().Name() == name && !Scenes::IsLoading();
}

}  // namespace

void AddTimeCommands() {
    Commands::Add("wait", "wait SECONDS", [](ScriptedGame& game, const Args& args) {
        const double seconds = args.Number(0, "the time to wait");
        if (seconds < 0) throw Failure("the time to wait cannot be negative");
        game.RunFor(seconds);
    });
    // The clocks jump ahead with no frames between, as when a device sleeps: a week passes in a moment.
    Commands::Add("leap", "leap SECONDS", [](ScriptedGame& game, const Args& args) {
        const double seconds = args.Number(0, "the time to leap");
        if (seconds < 0) throw Failure("the time to leap cannot be negative");
        Clock::Advance(seconds);
        game.RunFor(ScriptedGame::kFrameSeconds);
    });
    Commands::Add("until scene", "until scene NAME [SECONDS]", [](ScriptedGame& game, const Args& args) {
        const std::string& name = args.Word(0, "the scene's name");
        if (!game.RunUntil([&] { return SceneIs(name); }, Limit(args, 1))) {
            throw Failure(fmt::format("the scene is still \"{}\"", Scenes::Active().Name()));
        }
    });
    Commands::Add("until text", "until text \"TEXT\" [SECONDS]", [](ScriptedGame& game, const Args& args) {
        const std::string& text = args.Word(0, "the text");
        if (!game.RunUntil([&] { return ShowsText(text); }, Limit(args, 1))) {
            throw Failure(fmt::format("\"{}\" did not come on the screen", text));
        }
    });
    Commands::Add("load", "load SCENE", [](ScriptedGame& game, const Args& args) {
        const std::string& name = args.Word(0, "the scene's name");
        if (!Scenes::Exists(name)) throw Failure(fmt::format("the game has no scene \"{}\"", name));
        Scenes::Load(name);
        if (!game.RunUntil([&] { return SceneIs(name); }, kDefaultLimitSeconds)) {
            throw Failure(fmt::format("the scene \"{}\" did not load", name));
        }
    });
}

}  // namespace dravelin::pilot
