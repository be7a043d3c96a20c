/*
 * Builds the gifts page: a strip of tabs above three text pages, one of which has a button to the
 * store. Tabs and pages are made separately, then joined by their GiftPanelSelection value into
 * the `panels` of a MenuGiftPanelHandler, and a press on a tab asks that handler to change to its
 * value. The handler sits on an inactive object until its colours and panels are complete, so the
 * order of the steps in MakeGifts matters.
 */
#include "content/screens/kit/button.h"
#include "content/screens/kit/panel.h"
#include "content/screens/kit/parts.h"
#include "content/screens/menus/menu_panels.h"
#include "content/screens/popups/popup_parts.h"
#include "engine/ui/layout_group.h"
#include "game/front/menu_gift_panel_handler.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kPanelSize{1100, 640};
constexpr Vec2 kTabSize{300, kControlHeight};
constexpr float kBarHeight = 6;
constexpr float kBadgeSize = 150;
constexpr float kTextWidth = 820;
constexpr Vec2 kActionSize{360, kControlHeight};

namespace glyph {
constexpr const char* kGames = "\xEE\x8C\xB8";  // U+E338
constexpr const char* kStar = "\xEE\xA0\xB8";   // U+E838
}  // namespace glyph

struct Tab {
    GiftPanelSelection type;
    const char* name;
    const char* label;
};

// The tabs are added to the strip in this order. Each type needs an entry in `pages` in MakeGifts:
// for a missing one, the map lookup there would insert and return a null page.
constexpr Tab kTabs[] = {
    {GiftPanelSelection::freegift, "Free Gift", "FREE GIFT"},
    {GiftPanelSelection::ourgames, "Our Games", "OUR GAMES"},
    {GiftPanelSelection::rateus, "Rate Us", "RATE US"},
};

// A tab: its label and the accent bar under it; the handler lights the chosen one.
GiftPanelTextSceneObject AddTab(SceneObject& strip, const Tab& tab, MenuGiftPanelHandler& handler) {
    SceneObject& object = AddBox(strip, tab.name, kTabSize);
    // The clear image gives the tab an area for the pointer over its full size; the label and the
    // bar are taken out of raycasts so that they do not catch the press in its place.
    AddImage(object, kTransparent, kRadius);
    Button& button = object.Add<Button>();
    button.onClick.AddPersistentListener(Bind(&handler, &MenuGiftPanelHandler::ChagePanel, tab.type));
    // The colour comes from the handler, so normalTextColor must be set before the tabs are made.
    Text& label = AddLabel(object, "Label", tab.label, kButtonText, handler.normalTextColor);
    label.GetRect().Stretch();
    label.raycastTarget = false;
    SceneObject& bar = object.AddChild("Bar");
    bar.Add<RectTransform>().Place({0.5f, 0}, {0, 4}, {kTabSize.x - 2 * kMargin, kBarHeight});
    AddImage(bar, kAccent, kBarHeight / 2).raycastTarget = false;
    // The page is not known here; the caller fills in `Panel`.
    return {&label, &bar, nullptr};
}

// A page's badge, heading and lines, one under another from the top of the page.
SceneObject& AddPage(SceneObject& panel, const char* name, const char* glyph, Color glyphColor, const char* heading,
                     const char* body) {
    SceneObject& page = AddFill(panel, name);
    // The top inset clears the tab strip, which ends kGap + kControlHeight below the panel's top,
    // and leaves kMargin between the two.
    page.Get<RectTransform>()->Stretch(kMargin, kMargin, kMargin, kMargin + kControlHeight + kGap);
    SceneObject& badge = AddBadge(page, glyph, glyphColor, kBadgeSize);
    badge.Get<RectTransform>()->Place({0.5f, 1}, {0, -kGap}, {kBadgeSize, kBadgeSize});
    Text& title = AddLabel(page, "Heading", heading, kTitleText, kText, TextAlign::Center, kTitleFont);
    title.GetRect().Place({0.5f, 1}, {0, -kBadgeSize - 2 * kGap}, {kTextWidth, 64});
    Text& lines = AddLabel(page, "Body", body, kBodyText, kMuted);
    // The 64 is the heading's height from above and must change with it: the lines start 150 + 64
    // + 3 * kGap below the page's top.
    lines.GetRect().Place({0.5f, 1}, {0, -kBadgeSize - 64 - 3 * kGap}, {kTextWidth, 90});
    return page;
}

}  // namespace

SceneObject& MakeGifts(SceneObject& canvas, ZD_MainMenuHandler& handler, SceneObject& store) {
    SceneObject& menu = MakeMenuPage(canvas, handler, "Gifts", "GIFTS");
    SceneObject& panel = MakePanel(menu, "Gift Panel", kPanelSize);
    panel.Get<RectTransform>()->Place({0.5f, 0.5f}, {0, -60}, kPanelSize);

    // Made inactive, so that its first opening is the handler's first enable.
    SceneObject& content = AddFill(panel, "Gift Tabs");
    content.SetActive(false);
    MenuGiftPanelHandler& gifts = content.Add<MenuGiftPanelHandler>();
    gifts.normalTextColor = kMuted;
    gifts.selectedTextColor = kText;

    SceneObject& strip = content.AddChild("Tab Strip");
    // Three tabs of 300 make a strip of 900 within the panel's 1100. A fourth tab needs the 3
    // changed, and at 1200 the strip would no longer fit the panel.
    strip.Add<RectTransform>().Place({0.5f, 1}, {0, -kGap}, {kTabSize.x * 3, kControlHeight});
    LayoutGroup& row = strip.Add<LayoutGroup>();
    row.kind = LayoutGroup::Kind::Row;

    std::map<GiftPanelSelection, SceneObject*> pages;
    pages[GiftPanelSelection::freegift] =
        &AddPage(content, "Free Gift Page", icon::kGift, kGold, "A FREE CHEST",
                 "Every eight hours a free chest of cash or gold waits in the store.");
    pages[GiftPanelSelection::ourgames] =
        &AddPage(content, "Our Games Page", glyph::kGames, kMuted, "MORE ON THE WAY",
                 "There are no other games of ours yet. When there are, you will find them here.");
    pages[GiftPanelSelection::rateus] = &AddPage(content, "Rate Us Page", glyph::kStar, kGold, "ENJOYING THE RIDE?",
                                                 "Thank you for playing Dravelin. Tell a friend who likes fast cars.");

    Button& open = AddPopupButton(*pages[GiftPanelSelection::freegift], "Open Store", "OPEN STORE", ButtonStyle::Main,
                                  icon::kStore, kActionSize, "Submit");
    open.Object().Get<RectTransform>()->Place({0.5f, 0}, {0, 0}, kActionSize);
    // The handler's menus do not include this page, so it closes itself when the player leaves it for the store.
    const Ref<SceneObject> self = &menu;
    // The page closes even if the handler or the store is gone, since `self` is tested on its own.
    open.onClick.AddPersistentListener(
        [handler = Ref<ZD_MainMenuHandler>(&handler), store = Ref<SceneObject>(&store), self] {
            if (handler && store) handler->EnableMenu(store.Get());
            if (self) self->SetActive(false);
        });

    for (const Tab& tab : kTabs) {
        GiftPanelTextSceneObject parts = AddTab(strip, tab, gifts);
        parts.Panel = pages[tab.type];
        gifts.panels[tab.type] = parts;
    }
    content.SetActive(true);
    return menu;
}

}  // namespace dravelin::screens
