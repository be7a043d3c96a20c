#include "engine/ui/ui_screen.h"

#include "engine/host/window.h"

namespace dravelin {
namespace {

// Until told otherwise, the size that the pilot uses by default.
constexpr Vec2 kFallbackSize{1280, 720};

Vec2 size = kFallbackSize;

}  // namespace

Vec2 UiScreen::Size() {
    if (const Window* window = Window::Current()) {
        const PixelSize pixels = window->Size();
        if (pixels.width > 0 && pixels.height > 0) {
            return {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
        }
    }
    return size;
}

void UiScreen::SetSize(Vec2 pixels) {
    if (pixels.x <= 0 || pixels.y <= 0) return;
    size = pixels;
}

}  // namespace dravelin
