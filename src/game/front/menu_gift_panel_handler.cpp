/*
 * Switches the gift panel between tabs, with currentType remembering the one drawn last, also
 * while the panel is closed.
 */
#include "game/front/menu_gift_panel_handler.h"

#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

void Mark(const GiftPanelTextSceneObject& tab, bool on, Color color) {
    if (tab.txt) tab.txt->color = color;
    if (tab.selected) tab.selected->SetActive(on);
    if (tab.Panel) tab.Panel->SetActive(on);
}

}  // namespace

void MenuGiftPanelHandler::OnEnable() {
    ChagePanel(GiftPanelSelection::freegift);
}

void MenuGiftPanelHandler::ChagePanel(GiftPanelSelection typeNum) {
    if (typeNum == currentType) return;
    currentType = typeNum;
    // Clearing every tab first leaves one marked at most; a type absent from panels leaves none.
    for (const auto& [type, tab] : panels) Mark(tab, false, normalTextColor);
    if (const auto chosen = panels.find(typeNum); chosen != panels.end()) Mark(chosen->second, true, selectedTextColor);
}

}  // namespace dravelin
