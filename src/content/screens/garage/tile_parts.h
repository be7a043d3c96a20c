#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace dravelin::screens {

// A row of tiles, centred, `spacing` apart.
SceneObject& AddTileRow(SceneObject& parent, std::string name, Vec2 size, float spacing);
// The accent frame of a selected tile, behind its face; hidden until the tile is selected.
SceneObject& AddSelectionFrame(SceneObject& tile);

// A tile that answers a tap, its caption above a price button that hides once the part is owned.
struct AddonTile {
    Button* tap;
    Button* buy;
    Text* price;
};
AddonTile MakeAddonTile(SceneObject& row, const std::string& name, const std::string& caption, Vec2 size,
                        const char* currency);

}  // namespace dravelin::screens
