/*
 * Builds a scrolling row of car tiles between two arrow buttons and moves it to follow the car on
 * show. Tiles are made in the order of GameConfig::CarOrder() and pushed to the strip's list in
 * that order, so a car's index is also its tile's position. FollowShownCar depends on this: it
 * works out a tile's place from the index, the tile width and the gap alone, without asking the
 * layout.
 */
#include "content/screens/showroom/car_strip.h"

#include "content/screens/kit/button.h"
#include "content/screens/kit/parts.h"
#include "content/screens/kit/state_look.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "game/record/car_display_names.h"
#include "game/record/game_config.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kTileSize{232, 160};
constexpr float kCaptionHeight = 40;
constexpr float kInset = 6;
constexpr float kArrowWidth = 72;
// An arrow shows only at either end of the strip, so it takes the strip to the other end: a stop half-way would leave
// no arrow to go on with.
constexpr float kPageShare = 1;
constexpr float kBorderOpacity = 0.18f;
constexpr const char* kChevronLeft = "\xEE\x97\x8B";  // U+E5CB

// The index is used unchecked, so it must lie within GameConfig::CarOrder(); the loop in
// MakeCarStrip keeps to that.
MenuCarSelectionItem& MakeCarTile(SceneObject& row, int index) {
    const std::string& name = GameConfig::CarOrder()[index];
    SceneObject& tile = AddBox(row, name, kTileSize);
    UiImage& background = AddImage(tile, kPanel, kRadius);
    Button& button = tile.Add<Button>();
    MenuCarSelectionItem& item = tile.Add<MenuCarSelectionItem>();
    item.carIndex = index;
    item.carBtn = &button;

    SceneObject& picture = tile.AddChild("Picture");
    picture.Add<RectTransform>().Stretch(kInset, kCaptionHeight, kInset, kInset);
    RawImage& image = picture.Add<RawImage>();
    image.cornerRadius = kRadius - kInset / 2;
    image.color = kTransparent;  // Until its picture is made.
    image.raycastTarget = false;
    item.carImage = &image;

    Text& caption = AddLabel(tile, "Caption", CarDisplayName(name), kSmallText, kText, TextAlign::Left);
    // The width comes to 232 - 12 - 44 = 176, which leaves the bottom right corner of the tile to
    // the lock.
    caption.GetRect().Place({0, 0}, {kInset + 8, 4}, {kTileSize.x - 2 * kInset - 44, kCaptionHeight - 6});
    caption.bestFit = true;
    caption.minFontSize = 22;

    SceneObject& lock = tile.AddChild("Locked");
    lock.Add<RectTransform>().Place({1, 0}, {-kInset - 8, 8}, {30, 30});
    AddIcon(lock, icon::kLock, 28, kGold).GetRect().Stretch();
    item.lockPanel = &lock;

    SceneObject& border = AddFill(tile, "Border");
    border.Add<CanvasGroup>().alpha = kBorderOpacity;
    UiImage& ring = AddImage(border, kWhite, kRadius);
    ring.border = 2;
    ring.raycastTarget = false;
    item.border = &ring;

    SceneObject& selected = AddFill(tile, "Selected");
    UiImage& accent = AddImage(selected, kAccent, kRadius);
    accent.border = kOutline;
    accent.raycastTarget = false;
    item.selected = &selected;
    selected.SetActive(false);

    StateLook& look = tile.Add<StateLook>();
    look.background = &background;
    look.fill = {kPanel, kPanelHover, kPanelPressed, kDisabled};
    look.labels = {&caption};
    look.labelColor = kText;
    look.labelDisabled = kMuted;
    return item;
}

}  // namespace

MenuCarSelectionUI& MakeCarStrip(SceneObject& parent, Vec2 size) {
    SceneObject& strip = AddBox(parent, "Car Strip", size);
    MenuCarSelectionUI& ui = strip.Add<MenuCarSelectionUI>();

    SceneObject& view = strip.AddChild("Viewport");
    view.Add<RectTransform>().Stretch(kArrowWidth + kGap, 0, kArrowWidth + kGap, 0);
    view.Add<RectMask>();
    AddImage(view, kTransparent);  // Takes the drags between tiles.
    ScrollRect& scroll = view.Add<ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;

    SceneObject& row = view.AddChild("Grid");
    RectTransform& rowRect = row.Add<RectTransform>();
    // Anchored to the viewport's left edge and stretched over its height, so only the width has to
    // be worked out below.
    rowRect.anchorMin = {0, 0};
    rowRect.anchorMax = {0, 1};
    rowRect.pivot = {0, 0.5f};
    const int count = static_cast<int>(GameConfig::CarOrder().size());
    // There is one gap fewer than there are tiles: three tiles take 3 * 232 plus two gaps.
    rowRect.sizeDelta = {count * (kTileSize.x + kGap) - kGap, 0};
    LayoutGroup& layout = row.Add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Row;
    layout.spacing = kGap;
    layout.childAlignment = TextAlign::Left;
    scroll.content = &rowRect;
    ui.grid = &row;
    for (int i = 0; i < count; ++i) ui.cars.push_back(&MakeCarTile(row, i));

    // With a page share of 1 a step from anywhere ends at a limit: from 0.3, right gives 1.3,
    // clamped to 1, and left gives -0.7, clamped to 0.
    const auto page = [scroll = Ref<ScrollRect>(&scroll)](float direction) {
        if (!scroll) return;
        const Vec2 at = scroll->NormalizedPosition();
        scroll->SetNormalizedPosition({std::clamp(at.x + direction * kPageShare, 0.0f, 1.0f), at.y});
    };
    Button& left = MakeIconButton(strip, "Scroll Left", kChevronLeft, "", {kArrowWidth, kTileSize.y});
    left.Object().Get<RectTransform>()->Place({0, 0.5f}, {0, 0}, {kArrowWidth, kTileSize.y});
    left.onClick.AddPersistentListener([page] { page(-1); });
    Button& right = MakeIconButton(strip, "Scroll Right", icon::kChevronRight, "", {kArrowWidth, kTileSize.y});
    right.Object().Get<RectTransform>()->Place({1, 0.5f}, {0, 0}, {kArrowWidth, kTileSize.y});
    right.onClick.AddPersistentListener([page] { page(1); });
    ui.leftArrow = &left.Object();
    ui.rightArrow = &right.Object();
    scroll.onValueChanged.AddPersistentListener([strip = Ref<MenuCarSelectionUI>(&ui)](Vec2 position) {
        if (strip) strip->OnScrool(position.x);
    });
    // Reports the starting position by hand, as no scroll has happened yet. It has to come after
    // the grid, cars and arrows are assigned.
    ui.OnScrool(0);
    return ui;
}

// The selection goes out through a static event, so its listeners hear of it even when the strip
// itself then has nothing to scroll.
void FollowShownCar(MenuCarSelectionUI& strip, int carIndex) {
    if (MenuCarSelectionUI::CarSelectedAction.HasListeners()) MenuCarSelectionUI::CarSelectedAction.Raise(carIndex);
    const Ref<ScrollRect> scroll = strip.Object().GetInChildren<ScrollRect>();
    if (!scroll || !scroll->content) return;
    const RectTransform& view = scroll->viewport ? *scroll->viewport : *scroll->Object().Get<RectTransform>();
    const float range = scroll->content->Size().x - view.Size().x;
    // When all tiles fit there is nowhere to scroll, and the division by the range below would
    // have no meaning.
    if (range <= 0) return;
    // Only as far as brings the tile wholly into view.
    const float left = static_cast<float>(carIndex) * (kTileSize.x + kGap);
    const Vec2 at = scroll->NormalizedPosition();
    float offset = at.x * range;
    // These two bounds keep the offset between the tile's right edge less the view's width and the
    // tile's left edge. For a tile at 1200 in a view 1000 wide they are 432 and 1200: an offset of
    // 0 becomes 432, while 500 stays as it is.
    offset = std::min(offset, left);
    offset = std::max(offset, left + kTileSize.x - view.Size().x);
    scroll->SetNormalizedPosition({std::clamp(offset / range, 0.0f, 1.0f), at.y});
}

}  // namespace dravelin::screens
