#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/rect.h"

namespace dravelin {

class Graphic;
class SceneObject;

// One graphic as this frame shows it, with what the groups and clips above it make of it.
struct ShownGraphic {
    Ref<Graphic> graphic;
    Rect clip;           // Window pixels.
    float opacity = 1;   // Of the groups above.
    bool blocks = true;  // Takes pointers, so hides what lies behind.
    bool interactable = true;
};

// Lays out, lists, hit-tests and draws every canvas. The first canvas installs it into the frame: pointers at the
// pointer phase, layout when the poses are final, drawing at the overlay hook.
class UiSystem {
public:
    static void Install();

    // Puts every widget where its rectangle and the layout groups say, canvases first.
    static void LayOut();
    // Every graphic of the active canvases, back to front.
    static std::vector<ShownGraphic> Shown();
    // The front graphic that takes pointers at that window pixel; none when nothing does.
    static Ref<Graphic> HitTest(Vec2 pixel);
    // Whether the groups above let the object take pointers.
    static bool IsInteractable(const SceneObject& object);

    // Draws every canvas into the bound framebuffer. Needs the drawing context.
    static void Draw();
    // Of the last Draw.
    static int DrawCalls();
};

}  // namespace dravelin
