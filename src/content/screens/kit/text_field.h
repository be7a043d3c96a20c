#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/input_field.h"

namespace dravelin::kit {

// A field for a line of text, such as the player's name: a muted hint while empty, an accent outline while typing.
InputField& MakeTextField(SceneObject& parent, std::string name, std::string hint, Vec2 size = {600, 88});

}  // namespace dravelin::kit
