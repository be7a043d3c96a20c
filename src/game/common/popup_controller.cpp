#include "game/common/popup_controller.h"

#include <utility>

#include "engine/core/text.h"
#include "engine/ui/ui_image.h"

namespace dravelin {
namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PopupController::ShowPopup(int gold, int cash, ScreenAction yes, ScreenAction no, bool carIcon) {
    popupConfirmYes = std::move(yes);
    popupConfirmNo = std::move(no);
    if (goldText) goldText->text = FormatAmount(gold);
    if (cashText) cashText->text = FormatAmount(cash);
    Show(goldPanel, gold > 0);
    Show(cashPanel, cash > 0);
    Show(popupCarIcon, carIcon);
    Show(popupDefaultIcon, !carIcon);
    const std::string item = std::exchange(itemName_, {});
    if (itemText) {
        itemText->text = item;
        Show(&itemText->Object(), !item.empty());
    }
    Show(popupPanel, true);
}

void PopupController::ShowPopup(int gold, int cash, std::shared_ptr<Texture> icon, ScreenAction yes) {
    if (popupDefaultIcon) {
        if (const Ref<UiImage> image = popupDefaultIcon->GetInChildren<UiImage>(Search::WithInactive)) {
            // Without a picture the image stays see-through, and the frame behind it shows.
            image->color = icon ? kWhite : kTransparent;
            image->texture = std::move(icon);
        }
    }
    ShowPopup(gold, cash, std::move(yes), nullptr, false);
}

void PopupController::ShowPopup(int gold, int cash, ScreenAction yes, bool carIcon) {
    ShowPopup(gold, cash, std::move(yes), nullptr, carIcon);
}

void PopupController::ConfirmYes() {
    Answer(popupConfirmYes);
}

void PopupController::ConfirmNo() {
    Answer(popupConfirmNo);
}

void PopupController::Answer(const ScreenAction& action) {
    // The action may show the popup again, which replaces the stored ones; the copy keeps this one whole meanwhile.
    const ScreenAction running = action;
    running.Run();
    Show(popupPanel, false);
}

}  // namespace dravelin
