#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"

namespace dravelin::kit {

// A rounded track that fills with the accent up to a round handle, with its label above the track on the left.
Slider& MakeSlider(SceneObject& parent, std::string name, std::string label, Vec2 size = {600, 88});

}  // namespace dravelin::kit
