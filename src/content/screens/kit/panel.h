#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace dravelin::kit {

// A dark rounded panel, see-through enough to show the scene behind it. With a title, the title sits at its top left.
SceneObject& MakePanel(SceneObject& parent, std::string name, Vec2 size, std::string title = {});

}  // namespace dravelin::kit
