#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"

namespace dravelin::world {

enum class Roadside { Countryside, City };

// What the road and its sides look like on one highway.
struct HighwayLook {
    std::string_view templateName;
    Roadside roadside = Roadside::Countryside;
    Color asphalt, paint, verge, vergeFar, shoulder;
    float asphaltSmoothness = 0.15f;
    Color treeLeaves, treeNeedles, trunk, hill;
    int treesPerChunkSide = 0;
    Color lampHead;
    bool lampsLit = false;
    // Under each lamp head: a pool of light on a dry road, a long streak on a wet one; black for none.
    Color lampPool;
    bool wetStreaks = false;
    Color facade, window;
};

const std::array<HighwayLook, 3>& HighwayLooks();

}  // namespace dravelin::world
