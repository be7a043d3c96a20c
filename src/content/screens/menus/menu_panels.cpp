#include "content/screens/menus/menu_panels.h"

#include "content/screens/boards/boards_screens.h"
#include "content/screens/kit/button.h"
#include "content/screens/kit/parts.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kEntrySize{220, kControlHeight};
constexpr const char* kInfo = "\xEE\xA2\x8E";  // U+E88E

// Down the left edge under the way out, above the car arrows.
void AddEntry(SceneObject& menu, std::string name, std::string label, const char* glyph, int row,
              ZD_MainMenuHandler& handler, Ref<SceneObject> panel) {
    Button& entry = MakeButton(menu, std::move(name), std::move(label), ButtonStyle::Secondary, glyph, kEntrySize);
    const float top = kMargin + (row + 1) * (kControlHeight + kGap);
    entry.Object().Get<RectTransform>()->Place({0, 1}, {kMargin, -top}, kEntrySize);
    entry.onClick.AddPersistentListener([handler = Ref<ZD_MainMenuHandler>(&handler), panel] {
        if (handler && panel) handler->EnableMenu(panel.Get());
    });
}

}  // namespace

SceneObject& MakeMenuPage(SceneObject& canvas, ZD_MainMenuHandler& handler, std::string name, std::string title) {
    SceneObject& page = AddFill(canvas, std::move(name));
    AddImage(page, kMenuBackdrop);
    Button& back = MakeBackButton(page);
    back.onClick.AddPersistentListener([handler = Ref<ZD_MainMenuHandler>(&handler)] {
        if (handler) handler->EnableMenu(handler->carSelectionMenu.Get());
    });
    Text& heading = AddLabel(page, "Title", std::move(title), kBigNumber, kText, TextAlign::Center, kTitleFont);
    heading.GetRect().Place({0.5f, 1}, {0, -kMargin + 4}, {900, 96});
    return page;
}

void MakeMenuPanels(SceneObject& canvas, ZD_MainMenuHandler& handler) {
    SceneObject& store = MakeStore(canvas, handler);
    SceneObject& credits = MakeCredits(canvas, handler);
    MakeBoardsPanels(canvas, handler);
    SceneObject& gifts = MakeGifts(canvas, handler, store);
    handler.storeMenu = &store;
    for (SceneObject* page : {&store, &credits, &gifts}) page->SetActive(false);
    // The balances stay in sight over the store, and the store's answer over everything.
    for (const char* name : {"Balances", "Store Result", "Chest Gift", "Prize"}) {
        if (const Ref<SceneObject> top = canvas.FindChild(name)) top->SetSiblingIndex(canvas.ChildCount() - 1);
    }
    if (!handler.carSelectionMenu) return;
    AddEntry(*handler.carSelectionMenu, "Store", "STORE", icon::kStore, 0, handler, &store);
    AddEntry(*handler.carSelectionMenu, "Gifts", "GIFTS", icon::kGift, 1, handler, &gifts);
    AddEntry(*handler.carSelectionMenu, "Credits", "CREDITS", kInfo, 2, handler, &credits);
}

}  // namespace dravelin::screens
