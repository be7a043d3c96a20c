/*
 * Plays the game by steps drawn at random and throws a pilot::Failure when the state after a step
 * breaks a rule. Step picks an action by weight; the actions feed input or change the
 * surroundings, and let time pass through Frame, which counts the game seconds that the timers for
 * the server and the disk run on. Afterwards the way out, the places and the balances are looked
 * at. All draws come from chance_, so one draw more or less changes everything that follows for a
 * seed. Actions note themselves before their first frame, so a failure inside it finds them in the
 * list.
 */
#include "random_player.h"

#include <fmt/core.h>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <vector>

#include "app/online_start.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scenes.h"
#include "engine/ui/screen_reader.h"
#include "failure.h"
#include "game/common/pilot_hooks.h"
#include "game/garage/main_menu_handler.h"
#include "game/record/database.h"

namespace dravelin::random_player {
namespace {

constexpr std::string_view kShowroomScene = "DaduvazIdezOvov";
// The intro, the showroom and the three highways.
constexpr int kLastBuildIndex = 4;
constexpr int kFirstHighwayIndex = 2;
// One way, two way, time and bomb.
constexpr int kLastModeIndex = 3;
// A rise of the heap between two visits to the showroom that the log explains with the steps between them.
constexpr std::size_t kNotedRiseBytes = std::size_t{8} << 20;
// Before the heap is sampled in the showroom: the scene's first frames make its pictures.
constexpr double kSettleSeconds = 3;
// Quitting ends a life of the game; most taps on it, and on the yes of the question before it, are passed over so that
// the heap is watched over long lives. An hour still quits and starts again now and then.
constexpr double kQuitTapShare = 0.05;
constexpr std::string_view kQuitQuestion = "close the game?";
constexpr float kTiltLimit = 1;
// How long the server may stop answering: from a blip to longer than any wait of the game for a reply.
constexpr double kServerHeldSeconds[] = {2, 120};
// How long the disk may stay full: over several saves of the record.
constexpr double kDiskFullSeconds[] = {2, 90};

const std::array<std::string_view, 17> kKeys = {"escape", "up",     "down",      "left",       "right", "w",
                                                "a",      "s",      "d",         "left shift", "h",     "c",
                                                "space",  "return", "backspace", "tab",        "f11"};
const std::array<std::string_view, 6> kTexts = {"a", "Driver 7", "ÄÖÜ ß", "名前", "😀", "0123456789012345678901234"};

// One kind of step and its share of the total. A null step stands for a key, since HoldKey takes
// an argument and does not fit the pointer.
struct Weighted {
    int weight;
    void (RandomPlayer::*step)();
};

std::vector<ScreenItem> Pressable() {
    std::vector<ScreenItem> items;
    for (ScreenItem& item : ScreenReader::Items()) {
        if (item.kind == ScreenItem::Kind::Control && item.onScreen && !item.covered && item.interactable) {
            items.push_back(std::move(item));
        }
    }
    return items;
}

}  // namespace

RandomPlayer::RandomPlayer(pilot::ScriptedGame& game, std::uint64_t seed, Vec2 windowSize, std::size_t settledHeap)
    : game_(game), chance_(seed), windowSize_(windowSize), heap_(settledHeap) {}

void RandomPlayer::Step() {
    ++steps_;
    // Frame adds to this, so that wayOut_ hears how much game time this step alone took.
    stepSeconds_ = 0;
    // Timers are looked at between steps only: a server held for 2 s stays silent to the end of a
    // 10 s drive.
    ReleaseWhenDue();
    // Before Check can fail the run for being trapped, the player tries the escape key in place of
    // a random step.
    if (wayOut_.Stuck()) {
        HoldKey("escape");
    } else {
        // Mostly taps on what is shown, as a player would; the rest mixes in everything else a player can do.
        static constexpr std::array<Weighted, 14> kSteps = {{
            {40, &RandomPlayer::TapControl},
            {4, &RandomPlayer::TapAnywhere},
            {6, &RandomPlayer::Drag},
            {2, &RandomPlayer::TwoFingers},
            {10, nullptr},  // A key.
            {3, &RandomPlayer::Type},
            {2, &RandomPlayer::Tilt},
            {10, &RandomPlayer::Drive},
            {2, &RandomPlayer::Pause},
            {1, &RandomPlayer::LoseFocus},
            {2, &RandomPlayer::LoadScene},
            {1, &RandomPlayer::HoldServer},
            {1, &RandomPlayer::FillDisk},
            {8, &RandomPlayer::Wait},
        }};
        int total = 0;
        for (const Weighted& weighted : kSteps) total += weighted.weight;
        // The weights add up to 92, so pick is 0 to 91, and the loop takes off each weight that it
        // passes. A pick of 47 leaves 7 after the controls and 3 after the taps anywhere, which is
        // below 6: a drag.
        int pick = Uniform(0, total - 1);
        for (const Weighted& weighted : kSteps) {
            if (pick >= weighted.weight) {
                pick -= weighted.weight;
                continue;
            }
            if (weighted.step) {
                (this->*weighted.step)();
            } else {
                HoldKey(std::string(kKeys[static_cast<std::size_t>(Uniform(0, static_cast<int>(kKeys.size()) - 1))]));
            }
            break;
        }
    }
    // Has to come before Check, which asks wayOut_ for its verdict on this very step.
    wayOut_.Observe(stepSeconds_);
    places_.Observe();
    Check();
}

void RandomPlayer::TapControl() {
    const std::vector<ScreenItem> items = Tappable();
    if (items.empty()) return TapAnywhere();
    // A control tapped less often is likelier, so that the shops, tabs and modes deep in the menus get their turns
    // beside the buttons that every screen shows.
    std::vector<double> weights;
    // A control never tapped weighs 1, one tapped 9 times 0.1. The lookup also enters a new name
    // with 0, which is how TappedControls can list controls that were shown but not tapped.
    for (const ScreenItem& shown : items) weights.push_back(1.0 / (1 + tapped_[shown.name]));
    const ScreenItem& item = items[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(chance_)];
    ++tapped_[item.name];
    Note(fmt::format("tap \"{}\"", item.name));
    const Vec2 at = item.Center();
    // The press and the release each get a frame, so that the game sees the one before the other.
    // Both use the point taken beforehand, even if the control moves or goes away meanwhile.
    Input::FeedPointer(0, at, true);
    Frame();
    // Now and then a long press.
    if (Chance(0.1)) Frames(Uniform(0.2, 1.5));
    Input::FeedPointer(0, at, false);
    Frame();
}

std::vector<ScreenItem> RandomPlayer::Tappable() {
    std::vector<ScreenItem> items = Pressable();
    const bool quitAsked = std::ranges::any_of(ScreenReader::Items(), [](const ScreenItem& item) {
        return item.kind == ScreenItem::Kind::Text && item.onScreen &&
               item.label.find(kQuitQuestion) != std::string::npos;
    });
    // Chance is drawn only for a Quit, or for a Yes while the question is shown; a Yes to another
    // question stays in. Passing this filter, 1 time in 20, only makes the control one of those to
    // choose from.
    std::erase_if(items, [this, quitAsked](const ScreenItem& item) {
        return (item.name == "Quit" || (quitAsked && item.name == "Yes")) && !Chance(kQuitTapShare);
    });
    return items;
}

std::string RandomPlayer::TappedControls() const {
    std::string tapped;
    for (const auto& [name, times] : tapped_) tapped += fmt::format("{}{} {}", tapped.empty() ? "" : ", ", name, times);
    return tapped;
}

void RandomPlayer::TapAnywhere() {
    const Vec2 at = AnyPoint();
    Note(fmt::format("tap {:.0f} {:.0f}", at.x, at.y));
    Input::FeedPointer(0, at, true);
    Frame();
    Input::FeedPointer(0, at, false);
    Frame();
}

void RandomPlayer::Drag() {
    const std::vector<ScreenItem> items = Tappable();
    const Vec2 from = items.empty() || Chance(0.3)
                          ? AnyPoint()
                          : items[static_cast<std::size_t>(Uniform(0, static_cast<int>(items.size()) - 1))].Center();
    const Vec2 to = AnyPoint();
    // At least 1, as it divides the way below. With 4 frames the finger stands at a quarter, a
    // half, three quarters and the end, so it is lifted where it last was.
    const int frames = Uniform(1, 60);
    Note(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f} in {} frames", from.x, from.y, to.x, to.y, frames));
    Input::FeedPointer(0, from, true);
    Frame();
    for (int frame = 1; frame <= frames; ++frame) {
        Input::FeedPointer(0, from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)), true);
        Frame();
    }
    Input::FeedPointer(0, to, false);
    Frame();
}

void RandomPlayer::TwoFingers() {
    const std::vector<ScreenItem> items = Tappable();
    const Vec2 first = items.empty() ? AnyPoint() : items.front().Center();
    // With a single control on the screen, both fingers land on the same point.
    const Vec2 second = items.empty() ? AnyPoint() : items.back().Center();
    Note(fmt::format("two fingers at {:.0f} {:.0f} and {:.0f} {:.0f}", first.x, first.y, second.x, second.y));
    Input::FeedPointer(0, first, true);
    Input::FeedPointer(1, second, true);
    Frames(Uniform(0.0, 1.0));
    Input::FeedPointer(1, second, false);
    Frame();
    Input::FeedPointer(0, first, false);
    Frame();
}

void RandomPlayer::HoldKey(const std::string& key) {
    // Half of the presses last just the one frame below, as 0 s adds no more.
    const double seconds = Chance(0.5) ? 0 : Uniform(0.0, 2.0);
    Note(fmt::format("key {} for {:.2f} s", key, seconds));
    Input::FeedKey(key, true);
    Frame();
    // The keys for forward also let the drive hook act before each of these frames.
    Frames(seconds, key == "up" || key == "w");
    Input::FeedKey(key, false);
    Frame();
}

void RandomPlayer::Type() {
    const std::string_view text = kTexts[static_cast<std::size_t>(Uniform(0, static_cast<int>(kTexts.size()) - 1))];
    Note(fmt::format("type \"{}\"", text));
    Input::FeedText(text);
    Frame();
}

void RandomPlayer::Tilt() {
    const double tilt = Uniform(-kTiltLimit, kTiltLimit);
    Note(fmt::format("tilt {:.2f}", tilt));
    // No step levels the device again; the next value fed comes from another Tilt.
    Input::FeedTilt(static_cast<float>(tilt));
    Frame();
}

void RandomPlayer::Drive() {
    if (!PilotHooks::drive) return Wait();
    const double seconds = Uniform(1.0, 10.0);
    Note(fmt::format("drive {:.1f} s", seconds));
    Frames(seconds, true);
}

void RandomPlayer::Pause() {
    Away("pause the game", &Application::SetPaused, true);
}

void RandomPlayer::LoseFocus() {
    Away("leave the window", &Application::SetFocused, false);
}

// `away` is the value that means gone, true for SetPaused and false for SetFocused; its opposite
// brings the player back.
void RandomPlayer::Away(std::string_view what, void (*set)(bool), bool away) {
    const double seconds = Uniform(0.0, 3.0);
    Note(fmt::format("{} for {:.1f} s", what, seconds));
    set(away);
    Frames(seconds);
    set(!away);
    Frame();
}

void RandomPlayer::HoldServer() {
    // 0 means that the server answers. A hold that still runs is neither extended nor started
    // again, and the step becomes a wait.
    if (serverHeldUntil_ > 0) return Wait();
    const double seconds = Uniform(kServerHeldSeconds[0], kServerHeldSeconds[1]);
    Note(fmt::format("the server stops answering for {:.0f} s", seconds));
    HoldBuiltInServer(true);
    serverHeldUntil_ = gameSeconds_ + seconds;
    Frame();
}

void RandomPlayer::FillDisk() {
    if (diskFullUntil_ > 0) return Wait();
    const double seconds = Uniform(kDiskFullSeconds[0], kDiskFullSeconds[1]);
    Note(fmt::format("the disk is full for {:.0f} s", seconds));
    // The files may not grow past where they stand; a write past that fails rather than ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops. A process without special rights can raise it again up to the
    // hard limit, but could not undo a lower hard one, and MakeRoom depends on that.
    limit.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &limit);
    diskFullUntil_ = gameSeconds_ + seconds;
    Frame();
}

void RandomPlayer::MakeRoom() {
    // Makes the call harmless when the disk is not full, so callers need not ask first.
    if (diskFullUntil_ == 0) return;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
    diskFullUntil_ = 0;
}

void RandomPlayer::ReleaseWhenDue() {
    if (serverHeldUntil_ > 0 && gameSeconds_ >= serverHeldUntil_) {
        Note("the server answers again");
        HoldBuiltInServer(false);
        serverHeldUntil_ = 0;
    }
    if (diskFullUntil_ > 0 && gameSeconds_ >= diskFullUntil_) {
        Note("the disk has room again");
        MakeRoom();
    }
}

void RandomPlayer::LoadScene() {
    const int index = Uniform(0, kLastBuildIndex);
    if (index >= kFirstHighwayIndex) {
        // As the race setup's start: any mode, and a race alone, since no room of the lobby waits for this one.
        const int mode = Uniform(0, kLastModeIndex);
        // Written before the load, as Places::Observe reads both values once the highway is in
        // place to name the race.
        PlainPrefs().SetInt(ZD_MainMenuHandler::kSelectedModeIndex, mode);
        PlainPrefs().SetInt(ZD_MainMenuHandler::kMultiplayer, 0);
        Note(fmt::format("load scene {} in mode {}", index, mode));
    } else {
        Note(fmt::format("load scene {}", index));
    }
    // One frame follows, so the load may go on into the next steps; Check and Places::Observe
    // allow for that by asking IsLoading.
    Scenes::Load(index);
    Frame();
}

void RandomPlayer::Wait() {
    const double seconds = Uniform(0.0, 3.0);
    Note(fmt::format("wait {:.1f} s", seconds));
    Frames(seconds);
}

void RandomPlayer::Check() {
    const Database& record = Database::Instance();
    if (record.Cash().Value() < 0 || record.Gold().Value() < 0) {
        throw pilot::Failure(
            fmt::format("a balance went below zero: cash {}, gold {}", record.Cash().Value(), record.Gold().Value()));
    }
    if (const std::string trapped = wayOut_.Verdict(); !trapped.empty()) throw pilot::Failure(trapped);

    const std::string scene(Scenes::Active().Name());
    // While a load goes on, the start of the visit moves along with it, so the settling time
    // counts from its end. Loading the showroom from the showroom also begins a new visit, though
    // scenesSeen_ counts changes of name only.
    if (scene != scene_ || Scenes::IsLoading()) {
        if (scene != scene_) ++scenesSeen_[scene];
        scene_ = scene;
        sceneSince_ = gameSeconds_;
        sampledHere_ = false;
        return;
    }
    // One sample a visit, or a long stay would pass for several visits and bring the verdict
    // early. Check runs after whole steps, so the sample may come later than kSettleSeconds.
    if (scene == kShowroomScene && !sampledHere_ && gameSeconds_ - sceneSince_ >= kSettleSeconds) {
        heap_.Sample();
        sampledHere_ = true;
        if (heap_.LastRise() > kNotedRiseBytes) {
            std::string steps;
            // The list holds at most kRecentSteps, so it may begin later than the last visit.
            for (const std::string& step : recent_) steps += "\n  " + step;
            Log::Warning("The heap rose by {} MB since the last visit to the showroom, after:{}",
                         heap_.LastRise() >> 20, steps);
        }
        if (const std::string leak = heap_.Verdict(); !leak.empty()) throw pilot::Failure(leak);
    }
}

void RandomPlayer::Frame() {
    game_.RunFrame();
    // Added after the frame, so one that throws is not counted. The fixed length fits a game on
    // the virtual clock.
    gameSeconds_ += pilot::ScriptedGame::kFrameSeconds;
    stepSeconds_ += pilot::ScriptedGame::kFrameSeconds;
}

void RandomPlayer::Frames(double seconds, bool drive) {
    const long frames = std::lround(seconds / pilot::ScriptedGame::kFrameSeconds);
    for (long i = 0; i < frames; ++i) {
        // Looked up again before each frame, in case the hook is cleared while the drive lasts.
        if (drive && PilotHooks::drive) PilotHooks::drive();
        Frame();
    }
}

void RandomPlayer::Note(std::string step) {
    // scene_ is the scene that the last Check saw, so a step is listed under the one it began in.
    recent_.push_back(fmt::format("{:8.2f} s  {}  {}", gameSeconds_, scene_, step));
    if (recent_.size() > kRecentSteps) recent_.pop_front();
}

int RandomPlayer::Uniform(int low, int high) {
    // Both ends can come up, so callers that pick from a list pass its size less one.
    return std::uniform_int_distribution<int>(low, high)(chance_);
}

double RandomPlayer::Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(chance_);
}

bool RandomPlayer::Chance(double share) {
    return std::bernoulli_distribution(share)(chance_);
}

Vec2 RandomPlayer::AnyPoint() {
    // Braces fix the order, x drawn before y; as arguments of a plain function call the two could
    // swap, and a seed would play differently.
    return {static_cast<float>(Uniform(0.0, windowSize_.x)), static_cast<float>(Uniform(0.0, windowSize_.y))};
}

}  // namespace dravelin::random_player
