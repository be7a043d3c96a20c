#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/toggle.h"

namespace dravelin::kit {

// A label with an on-off switch at the right: the track turns to the accent and the knob slides over when on.
Toggle& MakeSwitch(SceneObject& parent, std::string name, std::string label, Vec2 size = {600, 88});

}  // namespace dravelin::kit
