#pragma once

namespace dravelin {

// The widget shader and its buffers. Draws every canvas into the bound framebuffer; gives the number of draw calls.
class UiRenderer {
public:
    // Lays the widgets out and makes their triangles, which draws nothing, so it can run while the rasteriser is busy
    // with the 3D picture. Draw builds them itself when this was not called since the last Draw.
    static void Build();
    static int Draw();
    // Compiles the shaders now, as loading should, rather than on the first frame that shows a widget.
    static void Prepare();
};

}  // namespace dravelin
