#pragma once

#include "engine/core/vector.h"

namespace dravelin {

// The size of the window in pixels, as widgets lay themselves out for it: the open window's, else what was set, else
// what the last drawn frame's viewport covered.
class UiScreen {
public:
    static Vec2 Size();
    static void SetSize(Vec2 pixels);
};

}  // namespace dravelin
