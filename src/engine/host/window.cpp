#include "engine/host/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <map>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/input/input.h"

namespace dravelin {
namespace {

// Freed blocks below this stay with the process instead of going back to the system each frame.
constexpr int kTrimThresholdBytes = 256 << 20;
// Larger blocks are mapped on their own; below it they come from the heap and are reused. Above what a frame makes and
// frees (a race faults in no more pages a frame than at 32 MiB), and low enough that a big scratch block, such as a
// piece of music being made on a worker thread, goes back to the system as it is freed: the heap of a thread other
// than the main one keeps what is freed at its top.
constexpr int kMapThresholdBytes = 4 << 20;

constexpr int kDepthBits = 24;
// Below this the smallest text of the menus falls under 10 pixels and can no longer be read.
constexpr int kMinWidth = 854;
constexpr int kMinHeight = 480;
// Room for a title bar and frame while the window manager has not said how large they are.
constexpr int kFrameAllowance = 48;
constexpr int kStencilBits = 8;

constexpr const char* kNoDisplay = "No display was found, so the game cannot open its window.";
constexpr const char* kNoGles3 =
    "The graphics driver of this computer does not offer OpenGL ES 3.0, which the game needs.";

Window* current = nullptr;
unsigned contextGeneration = 0;

void OnSignal(int) {
    Application::Quit();
}

void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

std::string LowerCase(const char* text) {
    std::string lower = text;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool HasGles3() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    return version && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3;
}

// A window larger than the desktop's free area would lose its bottom edge, and the controls there, below the screen.
void FitToDesktop(SDL_Window* window, int width, int height) {
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &area) != 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    // Before the window is shown the frame may still read as none.
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top == 0) top = kFrameAllowance;
    const float scale = std::min({1.0f, static_cast<float>(area.w - left - right) / static_cast<float>(width),
                                  static_cast<float>(area.h - top - bottom) / static_cast<float>(height)});
    if (scale >= 1 || scale <= 0) return;
    SDL_SetWindowSize(window, static_cast<int>(static_cast<float>(width) * scale),
                      static_cast<int>(static_cast<float>(height) * scale));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace

struct Window::Platform {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::uint32_t heldButtons = 0;
    // Fingers keep the small number they got when they touched down.
    std::map<SDL_FingerID, int> fingers;

    Vec2 ToPixels(int x, int y) const {
        int windowWidth = 1, windowHeight = 1, width = 1, height = 1;
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        SDL_GL_GetDrawableSize(window, &width, &height);
        const float scaleX = static_cast<float>(width) / std::max(windowWidth, 1);
        const float scaleY = static_cast<float>(height) / std::max(windowHeight, 1);
        return {(static_cast<float>(x) + 0.5f) * scaleX,
                static_cast<float>(height) - (static_cast<float>(y) + 0.5f) * scaleY};
    }

    Vec2 FingerToPixels(float x, float y) const {
        int width = 1, height = 1;
        SDL_GL_GetDrawableSize(window, &width, &height);
        return {x * static_cast<float>(width), (1 - y) * static_cast<float>(height)};
    }

    int FingerId(SDL_FingerID finger) {
        if (const auto found = fingers.find(finger); found != fingers.end()) return found->second;
        int id = 0;
        for (bool taken = true; taken; ++id) {
            taken = false;
            for (const auto& [unused, other] : fingers) taken = taken || other == id;
            if (!taken) break;
        }
        fingers[finger] = id;
        return id;
    }
};

void KeepHeapMapped() {
    mallopt(M_TRIM_THRESHOLD, kTrimThresholdBytes);
    mallopt(M_MMAP_THRESHOLD, kMapThresholdBytes);
}

void ReturnFreedHeap() {
    malloc_trim(0);
}

Window& Window::Open(const WindowOptions& options) {
    if (current) return *current;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("Window: {}", SDL_GetError());
        throw std::runtime_error(kNoDisplay);
    }
    CatchQuitSignals();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    auto* window = new Window;
    window->platform_ = new Platform;
    window->offscreen_ = std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Multisampled first; a driver that has no such picture gets a plain one.
    for (const int samples : {options.samples, 0}) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, std::max(samples, 0));
        window->platform_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                                     SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
        if (window->platform_->window) window->platform_->context = SDL_GL_CreateContext(window->platform_->window);
        if (window->platform_->context || samples == 0) break;
        if (window->platform_->window) SDL_DestroyWindow(window->platform_->window);
        window->platform_->window = nullptr;
    }
    if (!window->platform_->context || !HasGles3()) {
        Log::Error("Window: {}", SDL_GetError());
        const bool displayMissing = !window->platform_->window;
        delete window;
        throw std::runtime_error(displayMissing ? kNoDisplay : kNoGles3);
    }
    if (!window->offscreen_) {
        SDL_SetWindowMinimumSize(window->platform_->window, kMinWidth, kMinHeight);
        FitToDesktop(window->platform_->window, options.width, options.height);
    }
    SDL_GL_SetSwapInterval(window->offscreen_ ? 0 : 1);
    Log::Info("Window: {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    current = window;
    ++contextGeneration;
    return *window;
}

Window* Window::Current() {
    return current;
}

unsigned Window::ContextGeneration() {
    return contextGeneration;
}

void Window::Close() {
    delete current;
    current = nullptr;
}

Window::~Window() {
    if (platform_->context) SDL_GL_DeleteContext(platform_->context);
    if (platform_->window) SDL_DestroyWindow(platform_->window);
    delete platform_;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::Size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(platform_->window, &size.width, &size.height);
    return size;
}

void Window::Present() {
    SDL_GL_SwapWindow(platform_->window);
    // An offscreen surface is never shown, so swapping it ends nothing: the frame is waited for here, as a shown one
    // is. With only a flush the software rasteriser queues frames ahead, and its memory more than doubles.
    if (offscreen_) glFinish();
}

void Window::SetFullscreen(bool fullscreen) {
    if (fullscreen == fullscreen_ || offscreen_) return;
    if (SDL_SetWindowFullscreen(platform_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        fullscreen_ = fullscreen;
    }
}

void Window::PumpEvents() {
    Platform& p = *platform_;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        Application::Quit();
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimized_ = true;
                        Application::SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                        if (minimized_) {
                            minimized_ = false;
                            Application::SetPaused(false);
                        }
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Application::SetFocused(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Input::ReleaseAll();
                        p.heldButtons = 0;
                        Application::SetFocused(false);
                        break;
                    case SDL_WINDOWEVENT_LEAVE:
                        Input::FeedHover(nullptr);
                        break;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (event.key.repeat) break;
                const bool down = event.type == SDL_KEYDOWN;
                const SDL_Keycode key = event.key.keysym.sym;
                const bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
                if (down && (key == SDLK_F11 || altEnter)) SetFullscreen(!fullscreen_);
                if (!altEnter) Input::FeedKey(LowerCase(SDL_GetKeyName(key)), down);
                break;
            }
            case SDL_TEXTINPUT:
                Input::FeedText(event.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                const Vec2 position = p.ToPixels(event.button.x, event.button.y);
                const std::uint32_t bit = SDL_BUTTON(event.button.button);
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    if (p.heldButtons == 0) Input::FeedHover(nullptr);
                    p.heldButtons |= bit;
                    Input::FeedPointer(Pointer::kMouseId, position, true);
                } else if (p.heldButtons & bit) {
                    p.heldButtons &= ~bit;
                    if (p.heldButtons == 0) {
                        Input::FeedPointer(Pointer::kMouseId, position, false);
                        Input::FeedHover(&position);
                    }
                }
                break;
            }
            case SDL_MOUSEMOTION: {
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                const Vec2 position = p.ToPixels(event.motion.x, event.motion.y);
                if (p.heldButtons) {
                    Input::FeedPointer(Pointer::kMouseId, position, true);
                } else {
                    Input::FeedHover(&position);
                }
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::FeedWheel(event.wheel.preciseY * flip);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
                Input::FeedPointer(p.FingerId(event.tfinger.fingerId),
                                   p.FingerToPixels(event.tfinger.x, event.tfinger.y), true);
                break;
            case SDL_FINGERUP:
                Input::FeedPointer(p.FingerId(event.tfinger.fingerId),
                                   p.FingerToPixels(event.tfinger.x, event.tfinger.y), false);
                p.fingers.erase(event.tfinger.fingerId);
                break;
        }
    }
}

}  // namespace dravelin
