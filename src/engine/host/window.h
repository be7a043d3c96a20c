#pragma once

#include <string>

namespace dravelin {

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

struct WindowOptions {
    std::string title = "Dravelin";
    int width = 1280;
    int height = 720;
    // No display: the pictures are only read back. The size then stays as given.
    bool offscreen = false;
    // Multisampling of the window's own picture, fixed while it is open; 0 is none. Where the driver cannot, none.
    int samples = 4;
};

// The one window of the game, with its drawing context. It hands the player's keys, mouse and fingers to Input, and
// pause, focus and quit to Application.
class Window {
public:
    // Throws std::runtime_error with one sentence for the player when there is no display or no OpenGL ES 3.
    static Window& Open(const WindowOptions& options = {});
    // Null before Open and after Close.
    static Window* Current();
    static void Close();
    // Counts the drawing contexts made so far; what the card held for an earlier one is gone.
    static unsigned ContextGeneration();

    // Drawable pixels.
    PixelSize Size() const;

    // Feeds what happened since the last call to Input and Application. Call it before each frame.
    void PumpEvents();
    // Shows the picture drawn since the last call.
    void Present();

    bool IsFullscreen() const { return fullscreen_; }
    // Full screen at the desktop's own mode, never a change of the display's resolution.
    void SetFullscreen(bool fullscreen);
    bool IsOffscreen() const { return offscreen_; }
    bool IsMinimized() const { return minimized_; }

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

private:
    Window() = default;
    ~Window();

    struct Platform;
    Platform* platform_ = nullptr;
    bool fullscreen_ = false;
    bool offscreen_ = false;
    bool minimized_ = false;
};

// Keeps freed memory mapped in the process, so that the graphics driver's buffers are not unmapped and faulted in
// again every frame. Call once at start-up, before the window opens.
void KeepHeapMapped();
// Hands the memory that is free inside the heap back to the system: after a scene's making, its scratch memory would
// otherwise stay with the process, since the heap is kept mapped.
void ReturnFreedHeap();

}  // namespace dravelin
