/*
 * Drives the host window through SDL: opening it offscreen, failing without a display, and turning
 * signals and SDL events into state that Application and Input report. Window is reached through
 * static calls, so one open window is shared until Window::Close. Events take two steps: Push
 * queues them and PumpEvents hands them on, while key and pointer state is read after
 * Input::BeginFrame.
 */
#include "engine/host/window.h"

#include <SDL2/SDL.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "child_process.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "support/harness.h"

namespace dravelin {
namespace {

TEST(Window, OpensOffscreenAtTheSizeAsked) {
    Window& window = Window::Open({"test", 320, 200, true});
    EXPECT_TRUE(window.IsOffscreen());
    EXPECT_EQ(window.Size(), (PixelSize{320, 200}));
    EXPECT_EQ(&Window::Open(), &window) << "there is one window";
    window.PumpEvents();
    window.Present();
    window.SetFullscreen(true);
    EXPECT_FALSE(window.IsFullscreen()) << "no full screen without a display";
    Window::Close();
    EXPECT_EQ(Window::Current(), nullptr);
}

TEST(Window, WithoutADisplayThePlayerReadsOneSentence) {
    // SDL reads this variable when its video part starts, so it has to be set before Open.
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    try {
        Window::Open({"test", 320, 200, false});
        FAIL() << "opened a window without a display";
    } catch (const std::runtime_error& error) {
        const std::string text = error.what();
        EXPECT_EQ(text, "No display was found, so the game cannot open its window.");
    }
    EXPECT_EQ(Window::Current(), nullptr);
}

TEST(Window, InterruptAndTerminateAskTheGameToQuit) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // A child takes the signal, so this process neither dies of it nor keeps a quit request.
        // An exception comes back as the answer and shows up in the failed comparison.
        const std::string answer = test::InChild([signal] {
            try {
                Window::Open({"test", 64, 64, true});
            } catch (const std::exception& error) {
                return std::string(error.what());
            }
            std::raise(signal);
            // raise returns after the handler has run, so the request can be read without
            // PumpEvents.
            return std::string(Application::QuitRequested() ? "quit" : "still running");
        });
        EXPECT_EQ(answer, "quit") << "signal " << signal;
    }
}

void Push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&event);
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

// What SDL reports reaches Input and Application as the game reads them.
TEST(Window, HandsEventsToInputAndApplication) {
    Window& window = Window::Open({"test", 320, 200, true});

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LSHIFT;
    Push(key);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 10;
    press.button.y = 20;
    Push(press);
    window.PumpEvents();
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown("left shift"));
    ASSERT_EQ(Input::Pointers().size(), 1u);
    EXPECT_EQ(Input::Pointers()[0].id, Pointer::kMouseId);
    // SDL counts y down from the top. The centre of pixel (10, 20) is (10.5, 20.5), and 200 - 20.5
    // gives 179.5 from the bottom.
    EXPECT_EQ(Input::Pointers()[0].position, (Vec2{10.5f, 200 - 20.5f})) << "window pixels with y up";
    EXPECT_EQ(Input::Hover(), nullptr) << "no hover while a button is held";

    // No key up was sent for left shift: the lost focus alone has to let it go.
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    window.PumpEvents();
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKey("left shift"));

    Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    window.PumpEvents();
    EXPECT_TRUE(Application::IsPaused());
    Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    window.PumpEvents();
    EXPECT_FALSE(Application::IsPaused());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    window.PumpEvents();
    EXPECT_TRUE(Application::QuitRequested());
    Window::Close();
}

}  // namespace
}  // namespace dravelin
