/*
 * Small builders that add a child or a component, set it up and return a reference for the caller
 * to adjust. Boxes start centred and fills start stretched, so a control that wants another spot
 * places the rectangle again afterwards.
 */
#include "content/screens/kit/parts.h"

namespace dravelin::kit {

SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 size) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.Add<RectTransform>().Place({0.5f, 0.5f}, {}, size);
    return child;
}

SceneObject& AddFill(SceneObject& parent, std::string name, float inset) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.Add<RectTransform>().Stretch(inset, inset, inset, inset);
    return child;
}

UiImage& AddImage(SceneObject& object, Color color, float radius) {
    UiImage& image = object.Add<UiImage>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
}

// The label fills its parent until it is placed otherwise, and stays on one line unless the caller
// turns wrapping on.
Text& AddLabel(SceneObject& parent, std::string name, std::string text, float size, Color color, TextAlign align,
               FontStyle font) {
    SceneObject& object = AddFill(parent, std::move(name));
    Text& label = object.Add<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    label.alignment = align;
    label.font = font;
    label.wrap = false;
    return label;
}

Text& AddIcon(SceneObject& parent, const char* glyph, float size, Color color) {
    SceneObject& object = AddBox(parent, "Icon", {size, size});
    Text& icon = object.Add<Text>();
    icon.text = glyph;
    icon.font = FontStyle::Icons;
    icon.fontSize = size;
    icon.color = color;
    icon.wrap = false;
    return icon;
}

// Runs late in every frame, so text set during the frame's update is measured in that same frame.
// Only the width changes, with 8 to spare.
void FitToText::OnLateUpdate() {
    if (text) text->GetRect().SetSize({text->PreferredSize().x + 8, text->GetRect().Size().y});
}

}  // namespace dravelin::kit
