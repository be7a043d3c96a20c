#include "engine/ui/ui_screen.h"

namespace dravelin {
namespace {

// Until told otherwise, the size that the pilot uses by default.
constexpr Vec2 kFallbackSize{1280, 720};

Vec2 size = kFallbackSize;
bool known = false;

}  // namespace

Vec2 UiScreen::Size() {
    return size;
}

void UiScreen::SetSize(Vec2 pixels) {
    if (pixels.x <= 0 || pixels.y <= 0) return;
    size = pixels;
    known = true;
}

bool UiScreen::IsKnown() {
    return known;
}

}  // namespace dravelin
