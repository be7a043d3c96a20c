#pragma once

namespace dravelin {

// The widget shader and its buffers. Draws every canvas into the bound framebuffer; gives the number of draw calls.
class UiRenderer {
public:
    static int Draw();
    // Compiles the shaders now, as loading should, rather than on the first frame that shows a widget.
    static void Prepare();
};

}  // namespace dravelin
