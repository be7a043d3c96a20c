/*
 * Builds one selectable picture tile: a Toggle on the box, with the picture, caption, optional
 * lock and outline as children. The outline is the toggle's graphic and so follows the selection,
 * while StateLook handles hover, press and disable. The toggle is returned without a group;
 * joining tiles together is left to the caller.
 */
#include "content/screens/kit/tile.h"

#include "content/screens/kit/parts.h"
#include "content/screens/kit/state_look.h"
#include "game/common/ui_button_sound.h"

namespace dravelin::kit {
namespace {

constexpr float kCaptionHeight = 44;
constexpr float kInset = 8;

}  // namespace

Toggle& MakeTile(SceneObject& parent, std::string name, std::string caption, std::shared_ptr<Texture> picture,
                 bool locked, Vec2 size) {
    SceneObject& tile = AddBox(parent, std::move(name), size);
    UiImage& background = AddImage(tile, kPanel, kRadius);
    Toggle& toggle = tile.Add<Toggle>();
    tile.Add<ZD_UIButtonSound>();

    SceneObject& frame = tile.AddChild("Picture");
    frame.Add<RectTransform>().Stretch(kInset, kCaptionHeight, kInset, kInset);
    RawImage& shot = frame.Add<RawImage>();
    shot.texture = std::move(picture);
    // 12 - 8 / 2 gives 8, a little tighter than the tile's own corner around it.
    shot.cornerRadius = kRadius - kInset / 2;
    shot.raycastTarget = false;

    Text& text = AddLabel(tile, "Caption", std::move(caption), kSmallText, kText, TextAlign::Left);
    // A 256 wide tile leaves the caption 200; the 40 is kept free for the lock even when there is
    // none.
    text.GetRect().Place({0, 0}, {kInset + 6, 6}, {size.x - 2 * kInset - 40, kCaptionHeight - 8});
    text.bestFit = true;
    // Locking adds the icon and nothing else: the toggle itself is left as it was.
    if (locked) {
        Text& lock = AddIcon(tile, icon::kLock, 28, kGold);
        lock.GetRect().Place({1, 0}, {-kInset - 6, 10}, {28, 28});
    }

    SceneObject& outline = AddFill(tile, "Selected");
    UiImage& ring = AddImage(outline, kAccent, kRadius);
    ring.border = kOutline;
    ring.raycastTarget = false;
    toggle.graphic = &ring;

    StateLook& look = tile.Add<StateLook>();
    look.background = &background;
    look.fill = {kPanel, kPanelHover, kPanelPressed, kDisabled};
    look.labels = {&text};
    look.labelColor = kText;
    look.labelDisabled = kMuted;
    return toggle;
}

}  // namespace dravelin::kit
