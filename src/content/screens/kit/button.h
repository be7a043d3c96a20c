#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace dravelin::kit {

enum class ButtonStyle {
    Main,       // The accent: one a screen.
    Secondary,  // A raised dark panel.
};

// A button with a label and, when given, an icon: after the label of a main button, before the others'. The object is
// named `name`; the label is what the player reads.
Button& MakeButton(SceneObject& parent, std::string name, std::string label, ButtonStyle style = ButtonStyle::Secondary,
                   const char* icon = nullptr, Vec2 size = {360, 88});

// The way back of a screen, at its top left; Esc presses it while nothing covers it.
Button& MakeBackButton(SceneObject& parent, std::string label = "BACK");

// A square button with an icon over a small caption, as the menu's side buttons are.
Button& MakeIconButton(SceneObject& parent, std::string name, const char* icon, std::string caption,
                       Vec2 size = {160, 128});

}  // namespace dravelin::kit
