#pragma once

#include <string>

#include "content/screens/kit/button.h"
#include "engine/scene/scene_object.h"

namespace dravelin::screens {

// A cover over the whole canvas that takes every pointer, with a panel at its centre that grows in when shown.
// Returns the panel; the cover is its parent.
SceneObject& AddPopupPanel(SceneObject& parent, std::string name, Vec2 size);

// A kit button that clicks, and that a key presses too ("Submit", "Cancel" or none).
Button& AddPopupButton(SceneObject& parent, std::string name, std::string label, kit::ButtonStyle style,
                       const char* icon, Vec2 size, const char* key = nullptr);

// A hidden notice with one button, "OK" ("Notice OK"), that closes it. Returns its root, which dims the screen.
Ref<SceneObject> AddNotice(SceneObject& parent, std::string name, std::string title, std::string message);

// A round badge with a glyph, to say at a glance what a panel is about.
SceneObject& AddBadge(SceneObject& parent, const char* glyph, Color glyphColor, float size);

}  // namespace dravelin::screens
