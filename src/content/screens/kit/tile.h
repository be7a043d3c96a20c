#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/toggle.h"

namespace dravelin {
class Texture;
}

namespace dravelin::kit {

// A picture with a caption under it, selected by a click: the selection shows as an accent outline. A locked tile
// shows a lock beside its caption. Tiles of one strip share a toggle group.
Toggle& MakeTile(SceneObject& parent, std::string name, std::string caption, std::shared_ptr<Texture> picture,
                 bool locked = false, Vec2 size = {256, 176});

}  // namespace dravelin::kit
