#pragma once

#include "engine/core/event.h"

namespace dravelin {

// Where drawing systems other than the 3D renderer join its frame.
struct RenderHooks {
    // After the 3D picture is in the window's framebuffer and before it is shown, with that framebuffer bound and the
    // viewport covering the window. Widgets draw here.
    static inline Event<> DrawOverlay;
    // Before that, once the 3D picture has gone to the rasteriser and while it is drawn: for the work of the overlay
    // that needs no drawing, such as making the widgets' triangles.
    static inline Event<> PrepareOverlay;
};

}  // namespace dravelin
