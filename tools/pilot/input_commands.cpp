#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "commands.h"
#include "engine/input/input.h"
#include "failure.h"
#include "screen.h"

namespace dravelin::pilot {
namespace {

constexpr double kDefaultDragSeconds = 0.25;
constexpr float kTiltLimit = 1;

// A place on the screen: a control's label or name, or two numbers, window pixels from the lower left. Tells how
// many words it took.
Vec2 Place(const Args& args, int index, int& words) {
    const std::string& first = args.Word(index, "the place");
    if (!args.WasQuoted(index) && args.Has(index + 1)) {
        char* end = nullptr;
        std::strtod(first.c_str(), &end);
        if (end != first.c_str() && *end == '\0') {
            words = 2;
            return {static_cast<float>(args.Number(index, "x")), static_cast<float>(args.Number(index + 1, "y"))};
        }
    }
    words = 1;
    return Pressable(first).Center();
}

void Down(Session& session, int id, Vec2 position) {
    Input::FeedPointer(id, position, true);
    session.RunFrame();
}

void Up(Session& session, int id, Vec2 position) {
    Input::FeedPointer(id, position, false);
    session.RunFrame();
}

}  // namespace

void AddInputCommands() {
    Commands::Add("tap", "tap \"TEXT\"", [](Session& session, const Args& args) {
        const Vec2 center = Pressable(args.Word(0, "the control's label")).Center();
        const int id = session.FreeFingerId();
        Down(session, id, center);
        Up(session, id, center);
    });
    Commands::Add("press", "press \"TEXT\"|X Y", [](Session& session, const Args& args) {
        int words = 0;
        const Vec2 position = Place(args, 0, words);
        const int id = session.FreeFingerId();
        session.Fingers().push_back({id, position});
        Down(session, id, position);
    });
    Commands::Add("release", "release [\"TEXT\"|X Y]", [](Session& session, const Args& args) {
        std::vector<Session::Finger>& fingers = session.Fingers();
        if (fingers.empty()) throw Failure("no finger is down");
        auto finger = fingers.end() - 1;
        if (args.Has(0)) {
            int words = 0;
            const Vec2 position = Place(args, 0, words);
            finger = std::ranges::find_if(fingers, [&](const Session::Finger& f) { return f.position == position; });
            if (finger == fingers.end()) throw Failure("no finger is down there");
        }
        const Session::Finger released = *finger;
        fingers.erase(finger);
        Up(session, released.id, released.position);
    });
    Commands::Add("drag", "drag \"TEXT\"|X Y  \"TEXT\"|X Y  [SECONDS]", [](Session& session, const Args& args) {
        int fromWords = 0, toWords = 0;
        const Vec2 from = Place(args, 0, fromWords);
        // The end need not be pressable: it is where the finger goes.
        const Vec2 to = [&] {
            const std::string& first = args.Word(fromWords, "where the drag ends");
            if (args.WasQuoted(fromWords) || !args.Has(fromWords + 1)) {
                toWords = 1;
                const std::optional<ScreenItem> target = ScreenReader::Find(first);
                if (!target) throw Failure(fmt::format("nothing called \"{}\" is shown", first));
                return target->Center();
            }
            toWords = 2;
            return Vec2{static_cast<float>(args.Number(fromWords, "x")),
                        static_cast<float>(args.Number(fromWords + 1, "y"))};
        }();
        const int next = fromWords + toWords;
        const double seconds = args.Has(next) ? args.Number(next, "the drag's time") : kDefaultDragSeconds;
        if (seconds < 0) throw Failure("the drag's time cannot be negative");

        const int id = session.FreeFingerId();
        Down(session, id, from);
        const int steps = std::max(1, static_cast<int>(std::lround(seconds / Session::kFrameSeconds)));
        for (int step = 1; step <= steps; ++step) {
            const float share = static_cast<float>(step) / static_cast<float>(steps);
            Input::FeedPointer(id, from + (to - from) * share, true);
            session.RunFrame();
        }
        Up(session, id, to);
    });
    Commands::Add("type", "type \"TEXT\"", [](Session& session, const Args& args) {
        Input::FeedText(args.Word(0, "the text"));
        session.RunFrame();
    });
    Commands::Add("key", "key NAME down|up", [](Session& session, const Args& args) {
        const std::string& name = args.Word(0, "the key's name");
        const std::string& state = args.Word(1, "down or up");
        if (state != "down" && state != "up") throw Failure(fmt::format("a key goes down or up, not {}", state));
        Input::FeedKey(name, state == "down");
        session.RunFrame();
    });
    Commands::Add("tilt", "tilt X", [](Session& session, const Args& args) {
        const double tilt = args.Number(0, "the tilt");
        if (std::abs(tilt) > kTiltLimit) throw Failure("the tilt goes from -1 to 1");
        Input::FeedTilt(static_cast<float>(tilt));
        session.RunFrame();
    });
}

}  // namespace dravelin::pilot
