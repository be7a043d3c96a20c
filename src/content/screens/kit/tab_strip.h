#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/toggle.h"

namespace dravelin::kit {

struct TabStrip {
    Ref<SceneObject> root;
    Ref<ToggleGroup> group;
    std::vector<Ref<Toggle>> tabs;  // In the order of the labels; the first is on.
};

// A row of tabs on a panel, one of them on: its label lights up and an accent bar marks it.
TabStrip MakeTabStrip(SceneObject& parent, std::string name, const std::vector<std::string>& labels,
                      float tabWidth = 260);

}  // namespace dravelin::kit
