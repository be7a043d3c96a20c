#include "content/screens/garage/tile_parts.h"

#include "content/screens/kit/parts.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_image.h"

namespace dravelin::screens {

using namespace kit;

SceneObject& AddTileRow(SceneObject& parent, std::string name, Vec2 size, float spacing) {
    SceneObject& row = AddBox(parent, std::move(name), size);
    LayoutGroup& layout = row.Add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Row;
    layout.spacing = spacing;
    layout.childAlignment = TextAlign::Center;
    return row;
}

SceneObject& AddSelectionFrame(SceneObject& tile) {
    SceneObject& frame = AddFill(tile, "Selected", -kOutline);
    UiImage& ring = AddImage(frame, kAccent, kRadius + kOutline);
    ring.border = kOutline;
    ring.raycastTarget = false;
    frame.SetActive(false);
    frame.SetSiblingIndex(0);
    return frame;
}

}  // namespace dravelin::screens
