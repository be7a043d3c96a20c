#pragma once

#include "engine/scene/scene_object.h"

namespace dravelin::screens {

struct AddonShops {
    Ref<SceneObject> spoilers;
    Ref<SceneObject> neon;
    Ref<SceneObject> siren;
};

// The spoiler, neon and siren rows of the garage, inside the garage's panel: a tap shows the part on the car, the price
// button under it buys it.
AddonShops MakeAddonShops(SceneObject& panel, Vec2 size);

}  // namespace dravelin::screens
