#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "game/common/dialog_box.h"
#include "game/common/info_displayer.h"
#include "game/common/popup_controller.h"
#include "game/common/waiting_popup.h"

// The popups that every screen which sells or waits shares. Each builds under a canvas, hidden until its rules show
// it; the templates give each a canvas of its own over the screens.
namespace dravelin::screens {

inline constexpr std::string_view kPricePopupTemplate = "Price Popup";
inline constexpr std::string_view kInfoDisplayerTemplate = "Info Displayer";
inline constexpr std::string_view kDialogBoxTemplate = "Dialog Box";
inline constexpr std::string_view kWaitingPopupTemplate = "Waiting Popup";

// Over the screens; the busy panel over everything.
inline constexpr int kPopupSortingOrder = 100;
inline constexpr int kWaitingSortingOrder = 1000;

// Buttons: "Confirm Yes" ("BUY") and "Confirm No" ("CANCEL").
PopupController& MakePricePopup(SceneObject& canvas);
// Each panel's button is "Close" ("OK").
ZD_UIInfoDisplayer& MakeInfoDisplayer(SceneObject& canvas);
// Buttons: "Yes" ("YES"), "No" ("NO") and "Cancel" (a cross).
Tavrin::DialogBox& MakeDialogBox(SceneObject& canvas);
// On a root object of its own, which becomes a canvas over everything and is kept through scene loads.
WaitingPopup& MakeWaitingPopup(SceneObject& root);

// Offers the four as templates by the names above.
void RegisterPopupTemplates();

}  // namespace dravelin::screens
