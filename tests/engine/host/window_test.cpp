#include "engine/host/window.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "child_process.h"
#include "engine/host/application.h"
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
        const std::string answer = test::InChild([signal] {
            try {
                Window::Open({"test", 64, 64, true});
            } catch (const std::exception& error) {
                return std::string(error.what());
            }
            std::raise(signal);
            return std::string(Application::QuitRequested() ? "quit" : "still running");
        });
        EXPECT_EQ(answer, "quit") << "signal " << signal;
    }
}

}  // namespace
}  // namespace dravelin
