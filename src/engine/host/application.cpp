/*
 * Carries the program from start to shutdown and keeps its pause, focus, quit and frame-rate
 * settings. Start raises one hook, subscribes to the scene load and raises the other from there.
 * Window reports pass through SetPaused and SetFocused to the frame loop. Quit only sets an atomic
 * flag for others to poll, and Shutdown does the actual teardown.
 */
#include "engine/host/application.h"

#include <atomic>

#include "engine/prefs/preference_store.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"

namespace dravelin {
namespace {

constexpr int kDefaultFrameRate = 60;
constexpr int kFirstSceneIndex = 0;

// Lock-free, so that a signal handler may set it.
std::atomic<bool> quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

bool developerBuild = false;

struct State {
    bool paused = false;
    bool focused = true;
    bool shutDown = false;
    int targetFrameRate = kDefaultFrameRate;
};

State& Current() {
    static State state;
    return state;
}

// Owns the one-time wait for the first scene.
Tracked& FirstSceneWatch() {
    static Tracked watch;
    return watch;
}

}  // namespace

std::string Application::Version() {
    return DRAVELIN_VERSION;
}

bool Application::IsDeveloperBuild() {
    return developerBuild;
}

void Application::SetDeveloperBuild(bool developer) {
    developerBuild = developer;
}

void Application::Start() {
    BeforeFirstScene.Raise();
    Tracked& watch = FirstSceneWatch();
    // A repeated Start replaces the pending watch instead of adding a second.
    Scenes::Loaded.Unsubscribe(&watch);
    Scenes::Loaded.Subscribe(&watch, [&watch](Scene&, LoadMode) {
        // Gone after the first load, so later scenes do not raise AfterFirstScene again.
        Scenes::Loaded.Unsubscribe(&watch);
        AfterFirstScene.Raise();
    });
    Scenes::Load(kFirstSceneIndex);
}

void Application::SetPaused(bool paused) {
    State& state = Current();
    // Repeated reports stop here; components and listeners hear of changes only.
    if (state.paused == paused) return;
    state.paused = paused;
    FrameLoop::NotifyPause(paused);
    PauseChanged.Raise(paused);
    // The player may never come back: what the settings hold by now should outlive that.
    if (paused) PlainPrefs().Save();
}

void Application::SetFocused(bool focused) {
    State& state = Current();
    if (state.focused == focused) return;
    state.focused = focused;
    FrameLoop::NotifyFocus(focused);
}

bool Application::IsPaused() {
    return Current().paused;
}

void Application::Quit() {
    quitRequested.store(true, std::memory_order_relaxed);
}

bool Application::QuitRequested() {
    return quitRequested.load(std::memory_order_relaxed);
}

void Application::Shutdown() {
    State& state = Current();
    if (state.shutDown) return;
    // Set before anything is told, so that a call from a Quitting handler returns at once.
    state.shutDown = true;
    FrameLoop::NotifyQuit();
    Quitting.Raise();
    FrameLoop::DestroyEverything();
    // Saved last, so that preferences changed during the teardown are kept too.
    PlainPrefs().Save();
}

int Application::TargetFrameRate() {
    return Current().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    Current().targetFrameRate = framesPerSecond;
}

}  // namespace dravelin
