#pragma once

#include "engine/core/vector.h"

namespace dravelin {

// The size of the window in pixels, as widgets lay themselves out for it. The window (or the pilot) sets it, and each
// drawn frame takes it from the viewport of the overlay hook.
class UiScreen {
public:
    static Vec2 Size();
    static void SetSize(Vec2 pixels);
    static bool IsKnown();
};

}  // namespace dravelin
