/*
 * Builds a rounded backdrop centred in its parent, with an optional heading.
 */
#include "content/screens/kit/panel.h"

#include "content/screens/kit/parts.h"

namespace dravelin::kit {

SceneObject& MakePanel(SceneObject& parent, std::string name, Vec2 size, std::string title) {
    SceneObject& panel = AddBox(parent, std::move(name), size);
    AddImage(panel, kPanel, kRadius);
    if (!title.empty()) {
        Text& heading = AddLabel(panel, "Title", std::move(title), kTitleText, kText, TextAlign::Left, kTitleFont);
        // Starts half a margin in and is one margin narrower than the panel, leaving equal space
        // on both sides.
        heading.GetRect().Place({0, 1}, {kMargin / 2, -kMargin / 3}, {size.x - kMargin, 64});
    }
    return panel;
}

}  // namespace dravelin::kit
