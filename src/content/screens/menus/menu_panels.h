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

// A button of the car selection that opens `page`: in columns from the left edge, and in rows under the way out, which
// is row -1.
Button& AddMenuEntry(SceneObject& menu, std::string name, std::string label, const char* glyph, int column, int row,
                     ZD_MainMenuHandler& handler, SceneObject& page);

// A full-screen page over the showroom with its title, and a "Back" (Esc) that closes it and shows the car selection.
SceneObject& MakeMenuPage(SceneObject& canvas, ZD_MainMenuHandler& handler, std::string name, std::string title);

}  // namespace dravelin::screens
