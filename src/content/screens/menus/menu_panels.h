#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/garage/main_menu_handler.h"

// The main menu's store and credits, and the buttons of the car selection that open them.
namespace dravelin::screens {

// Over the showroom: dark enough that the car behind does not fight the panel's cards.
inline constexpr Color kMenuBackdrop = Color::Hex(0x0B0C0F, 0.9f);

// Buttons: "Store" ("STORE"), "Gifts" ("GIFTS") and "Credits" ("CREDITS") on the car selection; each panel's "Back"
// returns there.
void MakeMenuPanels(SceneObject& canvas, ZD_MainMenuHandler& handler);

// The store: its tab strip "Store Tabs" over the page, "Buy cash1" to "Buy cash4", and the result panel with its
// "Result OK". Returns the store's panel.
SceneObject& MakeStore(SceneObject& canvas, ZD_MainMenuHandler& handler);
SceneObject& MakeCredits(SceneObject& canvas, ZD_MainMenuHandler& handler);
// The gift panel: tabs "Free Gift", "Our Games" and "Rate Us" over their pages; "Open Store" leads to `store`.
SceneObject& MakeGifts(SceneObject& canvas, ZD_MainMenuHandler& handler, SceneObject& store);

// A tile of the car selection's column down the left edge, under the way out: its icon over its caption; it opens
// `page`. Rows count from the top; the store, boards, gifts, social and credits take rows 0 to 4.
Button& AddMenuEntry(SceneObject& menu, std::string name, std::string caption, const char* glyph, int row,
                     ZD_MainMenuHandler& handler, SceneObject& page);
// The column's right edge, in reference units from the canvas's left.
float MenuEntriesRight();

// A full-screen page over the showroom with its title, and a "Back" (Esc) that closes it and shows the car selection.
SceneObject& MakeMenuPage(SceneObject& canvas, ZD_MainMenuHandler& handler, std::string name, std::string title);

}  // namespace dravelin::screens
