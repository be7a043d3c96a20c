#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/toggle.h"

namespace dravelin::screens {

struct DecalShop {
    Ref<SceneObject> root;
    // Front, back, left and right, in the order of the car's decal slots.
    std::vector<Ref<Toggle>> slots;
};

// The decals row of the garage: the side of the car being dressed, then one tile a decal. A tap puts the decal on
// that side, the price button under it buys it there.
DecalShop MakeDecalShop(SceneObject& panel, Vec2 size);

}  // namespace dravelin::screens
