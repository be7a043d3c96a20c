/*
 * Assembles the main menu's pages and the tiles that lead to them, and holds the frame shared by
 * the pages built through MakeMenuPage. Tiles and back buttons both work through
 * ZD_MainMenuHandler::EnableMenu, the first to open a page and the second to return to the car
 * selection. MakeMenuPanels runs the whole: it builds the pages, hides them, settles what is drawn
 * in front and adds the tiles last.
 */
#include "content/screens/menus/menu_panels.h"

#include "content/screens/boards/boards_screens.h"
#include "content/screens/kit/button.h"
#include "content/screens/kit/parts.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr const char* kInfo = "\xEE\xA2\x8E";  // U+E88E
constexpr Vec2 kEntrySize{152, 112};
constexpr float kEntryGap = kGap;

}  // namespace

Button& AddMenuEntry(SceneObject& menu, std::string name, std::string caption, const char* glyph, int row,
                     ZD_MainMenuHandler& handler, SceneObject& page) {
    Button& entry = MakeIconButton(menu, std::move(name), glyph, std::move(caption), kEntrySize);
    // With tiles 112 high, row 2 starts 224 + 2 * kGap below row 0; a row number left out leaves a
    // space in the column.
    const float top = kMargin + kControlHeight + kGap + static_cast<float>(row) * (kEntrySize.y + kEntryGap);
    entry.Object().Get<RectTransform>()->Place({0, 1}, {kMargin, -top}, kEntrySize);
    entry.onClick.AddPersistentListener([handler = Ref<ZD_MainMenuHandler>(&handler), page = Ref<SceneObject>(&page)] {
        if (handler && page) handler->EnableMenu(page.Get());
    });
    return entry;
}

float MenuEntriesRight() {
    return kMargin + kEntrySize.x;
}

SceneObject& MakeMenuPage(SceneObject& canvas, ZD_MainMenuHandler& handler, std::string name, std::string title) {
    SceneObject& page = AddFill(canvas, std::move(name));
    AddImage(page, kMenuBackdrop);
    Button& back = MakeBackButton(page);
    // The handler hides only the menus it knows of, so the page closes itself too.
    back.onClick.AddPersistentListener([handler = Ref<ZD_MainMenuHandler>(&handler), self = Ref<SceneObject>(&page)] {
        // carSelectionMenu is read at the press, so it may be set after the page is made.
        if (handler) handler->EnableMenu(handler->carSelectionMenu.Get());
        if (self) self->SetActive(false);
    });
    Text& heading = AddLabel(page, "Title", std::move(title), kBigNumber, kText, TextAlign::Center, kTitleFont);
    heading.GetRect().Place({0.5f, 1}, {0, -kMargin + 4}, {900, 96});
    return page;
}

void MakeMenuPanels(SceneObject& canvas, ZD_MainMenuHandler& handler) {
    SceneObject& store = MakeStore(canvas, handler);
    SceneObject& credits = MakeCredits(canvas, handler);
    MakeBoardsPanels(canvas, handler);
    // The store has to exist first, because the gifts page's Open Store button keeps a reference
    // to it.
    SceneObject& gifts = MakeGifts(canvas, handler, store);
    handler.storeMenu = &store;
    for (SceneObject* page : {&store, &credits, &gifts}) page->SetActive(false);
    // The balances stay in sight over the store, and the store's answer over everything.
    for (const char* name : {"Balances", "Store Result", "Chest Gift", "Prize"}) {
        // Each panel found goes to the end in turn, so the list runs from back to front: with ten
        // children and all four found, Balances ends at index 6 and Prize at 9. Names that are not
        // on the canvas are skipped.
        if (const Ref<SceneObject> top = canvas.FindChild(name)) top->SetSiblingIndex(canvas.ChildCount() - 1);
    }
    // Without a car selection the pages stay built and linked; just their tiles are left out.
    if (!handler.carSelectionMenu) return;
    AddMenuEntry(*handler.carSelectionMenu, "Store", "STORE", icon::kStore, 0, handler, store);
    AddMenuEntry(*handler.carSelectionMenu, "Gifts", "GIFTS", icon::kGift, 2, handler, gifts);
    AddMenuEntry(*handler.carSelectionMenu, "Credits", "CREDITS", kInfo, 4, handler, credits);
}

}  // namespace dravelin::screens
