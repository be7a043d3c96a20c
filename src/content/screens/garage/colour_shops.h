#pragma once

#include "engine/scene/scene_object.h"

namespace dravelin::screens {

struct ColourShops {
    Ref<SceneObject> picker;  // Shared by both shops, shown with either.
    Ref<SceneObject> paint;
    Ref<SceneObject> tint;
};

// The body paint and window-tint shops of the garage, beside one colour picker, inside the garage's panel.
ColourShops MakeColourShops(SceneObject& panel, Vec2 size);

}  // namespace dravelin::screens
