#include <fmt/core.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "commands.h"
#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "failure.h"
#include "game/account/network_connection_status.h"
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

// Seconds since the kernel started this process, so that the time to load the program counts too; -1 when the
// system does not say.
double SecondsSinceProgramStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name in brackets may hold spaces; the fields are counted after it.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // The start time is the 22nd field; the 3rd is the first after the name.
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return -1;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - static_cast<double>(startTicks) / ticks;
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
    Commands::Add("print clock", "print clock", [](ScriptedGame&, const Args&) {
        ScriptedGame::Answer(Json::Object{{"program_s", SecondsSinceProgramStart()}});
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
    // The sign-in writes the player's name and ids into the record: a script that sets them waits for it first.
    Commands::Add("until signed-in", "until signed-in [SECONDS]", [](ScriptedGame& game, const Args& args) {
        if (!game.RunUntil([] { return NetworkConnectionStatus::IsAuthencticated; }, Limit(args, 0))) {
            throw Failure("the player is still not signed in");
        }
    });
    Commands::Add("load", "load SCENE", [](ScriptedGame& game, const Args& args) {
        const std::string& name = args.Word(0, "the scene's name");
        if (!Scenes::Exists(name)) throw Failure(fmt::format("the game has no scene \"{}\"", name));
        // A scene may move on at once, as a second intro of a run does: it counts as loaded once it was in place.
        bool placed = false;
        const Tracked watch;
        Scenes::Loaded.Subscribe(&watch, [&](Scene& scene, LoadMode) { placed = placed || scene.Name() == name; });
        Scenes::Load(name);
        const auto loaded = [&] {
            return SceneIs(name) || (placed && (Scenes::IsLoading() || Scenes::Active().Name() != name));
        };
        if (!game.RunUntil(loaded, kDefaultLimitSeconds)) {
            throw Failure(fmt::format("the scene \"{}\" did not load", name));
        }
    });
}

}  // namespace dravelin::pilot
