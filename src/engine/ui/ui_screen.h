#pragma once

#include "engine/core/vector.h"

namespace dravelin {

// The size of the window in pixels, as widgets lay themselves out for it. The window (or the pilot) sets it; when
// nobody has, the first drawn frame reads it from the viewport.
class UiScreen {
public:
    static Vec2 Size();
    static void SetSize(Vec2 pixels);
    static bool IsKnown();
};

}  // namespace dravelin
