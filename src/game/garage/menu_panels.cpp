/*
 * Opens, closes and pages the garage menu's smaller panels, with the arrows, headings and button
 * pictures that go with them. Whether a panel is open is read from its scene object rather than
 * kept in a separate flag, so a toggle stays right when something else has switched the panel.
 */
#include "game/garage/menu_panels.h"

#include "game/garage/menu_car_selection.h"
#include "game/garage/mod_handler.h"

namespace dravelin {

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void CarCustomizeModChangePanel::OnCreate() {
    MenuCarSelectionUI::CarSelectedAction.Subscribe(this, &CarCustomizeModChangePanel::OnCarChange);
}

// A modification without a picture leaves the header image as it is.
void CarCustomizeModChangePanel::ChangeMod(CarCustomizeModType mod) {
    const auto found = modSprites.find(mod);
    if (found != modSprites.end() && mainModImage) mainModImage->texture = found->second;
}

void CarCustomizeModChangePanel::TogglePanel() {
    // Opening and closing each show only their own arrow, so both are hidden first: up marks an
    // open panel, down a closed one.
    Show(arrowUp, false);
    Show(arrowDown, false);
    if (panel && panel->IsActiveSelf()) {
        ClosePanel();
    } else {
        OpenPanel();
    }
}

void CarCustomizeModChangePanel::OpenPanel() {
    Show(panel, true);
    Show(arrowUp, true);
}

void CarCustomizeModChangePanel::ClosePanel() {
    Show(panel, false);
    Show(arrowDown, true);
    ResetHeader();
    if (const Ref<ZD_ModHandler> menu = ZD_ModHandler::Instance()) menu->ChooseClass(nullptr);
}

void CarCustomizeModChangePanel::ResetHeader() {
    if (mainModImage) mainModImage->texture = mainModSp;
}

void ColorPanelChanger::OnCreate() {
    val = 0;
    ShowPage();
}

// Zero steps back and any other value steps forward, wrapping at both ends: with three pages, 2
// goes on to 0 and 0 goes back to 2.
void ColorPanelChanger::ChangePanel(int cVal) {
    const int pages = static_cast<int>(partPanel.size());
    if (pages == 0) return;
    if (cVal != 0) {
        val = val + 1 >= pages ? 0 : val + 1;
    } else {
        val = val - 1 < 0 ? pages - 1 : val - 1;
    }
    ShowPage();
}

void ColorPanelChanger::ShowPage() {
    // The texts may be fewer than the pages; a page without one keeps the heading shown before.
    if (curText && val < static_cast<int>(partText.size()) && partText[val]) curText->text = partText[val]->text;
    for (const Ref<SceneObject>& page : partPanel) Show(page, false);
    if (val < static_cast<int>(partPanel.size())) Show(partPanel[val], true);
}

void StatisticPanelToggle::TogglePanel() {
    if (statPanel && statPanel->IsActiveSelf()) {
        ClosePanel();
    } else {
        OpenPanel();
    }
}

void StatisticPanelToggle::OpenPanel() {
    Show(statPanel, true);
    // The panel opens even when there is no button picture to change.
    if (!buttonBg) return;
    buttonBg->texture = openSp;
    buttonBg->color = kOpenColor;
}

void StatisticPanelToggle::ClosePanel() {
    Show(statPanel, false);
    if (!buttonBg) return;
    buttonBg->texture = closeSp;
    buttonBg->color = kClosedColor;
}

}  // namespace dravelin
