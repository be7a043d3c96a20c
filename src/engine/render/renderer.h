#pragma once

#include "engine/host/window.h"
#include "engine/render/image.h"

namespace dravelin {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int cameras = 0;
};

// Forward drawing of every running camera, at the frame loop's drawing phase, from the poses of that frame. After the
// 3D picture it raises RenderHooks::DrawOverlay for the widgets.
class Renderer {
public:
    // Needs the window's context. Compiles every shader and prepares every drawing state now, so none is made
    // during play.
    static void Initialize();
    static void Shutdown();
    static bool IsInitialized();

    // The pilot draws only the frames that it needs.
    static void SetDrawingEnabled(bool enabled);
    static bool DrawingEnabled();
    // Draws a whole frame now, whether drawing is on or not.
    static void RenderFrame();

    // The 3D picture is drawn at this share of the window's size, 0.25..1, and stretched; widgets stay sharp.
    static void SetRenderScale(float scale);
    static float RenderScale();
    // The size of the 3D picture of the window's cameras.
    static PixelSize SceneSize();

    // Of the last frame drawn, every pass counted.
    static const RenderStats& Stats();

    // The window's picture as it stands, before Present.
    static Image ReadPixels();

    // Facts of the card that drawing depends on.
    static bool IsSoftwareRasterizer();
    static bool SupportsAnisotropicFiltering();
};

}  // namespace dravelin
