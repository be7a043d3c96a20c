#pragma once

#include <memory>

#include "engine/ui/text.h"
#include "game/common/kq_singleton_behaviour.h"
#include "game/common/screen_action.h"

namespace dravelin {

class Texture;

// The one price confirmation of the game: the price in gold, in cash or both, an icon of what is bought, and yes and
// no. It checks no balance; the screen that asks does. The screen recipe fills in the fields.
class PopupController : public KQSingletonBehaviour<PopupController> {
public:
    // One pending confirmation for the whole game, replaced by every ShowPopup.
    static inline ScreenAction popupConfirmYes;
    static inline ScreenAction popupConfirmNo;

    Ref<Text> goldText, cashText;
    Ref<SceneObject> popupPanel;
    Ref<SceneObject> goldPanel, cashPanel;
    // The first shows a picture of the item in the first image under it, the second a car.
    Ref<SceneObject> popupDefaultIcon, popupCarIcon;
    // What is bought, in words; hidden when the asking screen names nothing. May be none.
    Ref<Text> itemText;

    // A line shows only for an amount above 0.
    void ShowPopup(int gold, int cash, ScreenAction yes, ScreenAction no, bool carIcon);
    // With a picture of the item, and nothing to do on no.
    void ShowPopup(int gold, int cash, std::shared_ptr<Texture> icon, ScreenAction yes);
    void ShowPopup(int gold, int cash, ScreenAction yes, bool carIcon);
    // Names the item of the next ShowPopup only: a picture alone does not always say what the price is for.
    void NameItem(std::string name) { itemName_ = std::move(name); }

    // The buttons' actions. The stored answers stay for a later press.
    void ConfirmYes();
    void ConfirmNo();

private:
    void Answer(const ScreenAction& action);

    std::string itemName_;
};

}  // namespace dravelin
