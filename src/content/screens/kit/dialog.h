#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace dravelin::kit {

struct Dialog {
    Ref<SceneObject> root;  // Dims the whole canvas and takes every pointer behind the panel.
    Ref<Text> title;
    Ref<Text> message;
    Ref<Button> yes;  // The main action.
    Ref<Button> no;   // None when no label was given for it.
};

// A question over everything else. The buttons do nothing until the screen wires them.
Dialog MakeDialog(SceneObject& parent, std::string name, std::string title, std::string message, std::string yesLabel,
                  std::string noLabel = {});

}  // namespace dravelin::kit
