#pragma once

#include <string>

#include "content/screens/kit/theme.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

// The pieces that the kit's controls are made of.
namespace dravelin::kit {

// A child with a rectangle of that size at the parent's centre.
SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 size);
// A child that fills the parent, inset by `inset` all round.
SceneObject& AddFill(SceneObject& parent, std::string name, float inset = 0);

UiImage& AddImage(SceneObject& object, Color color, float radius = 0);
Text& AddLabel(SceneObject& parent, std::string name, std::string text, float size = kBodyText, Color color = kText,
               TextAlign align = TextAlign::Center, FontStyle font = kFont);
// A glyph of the icon font in a square of `size`.
Text& AddIcon(SceneObject& parent, const char* glyph, float size = kIconSize, Color color = kText);

// Keeps a label as wide as its text, so that a row lays it out beside an icon with both centred together, whatever
// the amount it shows.
class FitToText : public Component {
public:
    Ref<Text> text;

protected:
    void OnLateUpdate() override;
};

}  // namespace dravelin::kit
