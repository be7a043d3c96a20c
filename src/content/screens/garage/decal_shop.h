#pragma once

#include <vector>

#include "content/screens/garage/tile_parts.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/toggle.h"

namespace dravelin::screens {

struct DecalShop {
    Ref<SceneObject> root;
    // Front, back, left and right, in the order of the car's decal slots.
    std::vector<Ref<Toggle>> slots;
    // No decal is on offer on a side just turned to.
    Ref<TileOffers> offers;
};

// The decals row of the garage: the side of the car being dressed, then one tile a decal. A tap puts the decal on
// that side, and its price becomes the button that buys it there.
DecalShop MakeDecalShop(SceneObject& panel, Vec2 size);

}  // namespace dravelin::screens
