#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_screen.h"
#include "support/harness.h"

namespace dravelin::test {

// A window of 960 x 540 pixels: half the reference canvas, so that one reference unit is half a pixel.
inline constexpr Vec2 kWindow{960, 540};

inline SceneObject& MakeCanvas(std::string name = "Canvas", int sortingOrder = 0) {
    UiScreen::SetSize(kWindow);
    SceneObject& root = SceneObject::Create(std::move(name));
    root.Add<Canvas>().sortingOrder = sortingOrder;
    return root;
}

// A child placed by its centre, in reference units from the parent's centre.
inline SceneObject& AddWidget(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.Add<RectTransform>().Place({0.5f, 0.5f}, position, size);
    return child;
}

inline Vec2 CentreOf(const SceneObject& object) {
    return object.Get<RectTransform>()->ScreenRect().Center();
}

// A press and a release at one window pixel, a frame each, through the real input path.
inline void Tap(Vec2 pixel, int pointer = Pointer::kMouseId) {
    Input::FeedPointer(pointer, pixel, true);
    RunFrames(1);
    Input::FeedPointer(pointer, pixel, false);
    RunFrames(1);
}

// Presses at `from`, moves there in `steps` frames and lets go.
inline void Drag(Vec2 from, Vec2 to, int steps = 5, int pointer = Pointer::kMouseId) {
    Input::FeedPointer(pointer, from, true);
    RunFrames(1);
    for (int step = 1; step <= steps; ++step) {
        Input::FeedPointer(pointer, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)), true);
        RunFrames(1);
    }
    Input::FeedPointer(pointer, to, false);
    RunFrames(1);
}

}  // namespace dravelin::test
