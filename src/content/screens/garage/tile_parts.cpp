#include "content/screens/garage/tile_parts.h"

#include "content/screens/kit/button.h"
#include "content/screens/kit/parts.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_image.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr float kBuyHeight = 60;

}  // namespace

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

AddonTile MakeAddonTile(SceneObject& row, const std::string& name, const std::string& caption, Vec2 size,
                        const char* currency) {
    Button& tap = MakeButton(row, name, caption, ButtonStyle::Secondary, nullptr, size);
    SceneObject& tile = tap.Object();
    if (const Ref<SceneObject> content = tile.FindChild("Content"))
        content->Get<RectTransform>()->Stretch(0, kBuyHeight + 24, 0, 24);
    const Vec2 buySize{size.x - 12, kBuyHeight};
    Button& buy = MakeButton(tile, "Buy " + name, "0", ButtonStyle::Main, currency, buySize);
    buy.Object().Get<RectTransform>()->Place({0.5f, 0}, {0, 6 + kBuyHeight / 2}, buySize);
    const Ref<SceneObject> label = buy.Object().FindChild("Content/Label");
    return {&tap, &buy, label ? label->Get<Text>().Get() : nullptr};
}

}  // namespace dravelin::screens
