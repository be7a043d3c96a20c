#pragma once

namespace dravelin {

// The widget shader and its buffers. Draws every canvas into the bound framebuffer; gives the number of draw calls.
class UiRenderer {
public:
    static int Draw();
};

}  // namespace dravelin
