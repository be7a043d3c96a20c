#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace dravelin::screens {

// A row of tiles, centred, `spacing` apart.
SceneObject& AddTileRow(SceneObject& parent, std::string name, Vec2 size, float spacing);
// The accent frame of a selected tile, behind its face; hidden until the tile is selected.
SceneObject& AddSelectionFrame(SceneObject& tile);

}  // namespace dravelin::screens
