#include "content/screens/popups/account_notices.h"

#include "content/screens/kit/dialog.h"
#include "content/screens/kit/parts.h"
#include "content/screens/popups/popups.h"
#include "engine/ui/canvas.h"
#include "game/online/banned_panel.h"

namespace dravelin::screens {

using namespace kit;

namespace {

// Under the dialog's message, above its button.
constexpr Vec2 kEndLabelAt{kMargin, -230};
constexpr Vec2 kEndTextAt{kMargin + 300, -230};
constexpr Vec2 kEndTextSize{460, 48};

Ref<SceneObject> AddNotice(SceneObject& root, std::string name, std::string title, std::string message) {
    const Dialog notice = MakeDialog(root, std::move(name), std::move(title), std::move(message), "OK");
    notice.yes->Object().SetName("Notice OK");
    notice.yes->onClick.AddPersistentListener([shown = notice.root] {
        if (shown) shown->SetActive(false);
    });
    notice.root->SetActive(false);
    return notice.root;
}

}  // namespace

void MakeAccountNotices(SceneObject& root, PlayerManager& players) {
    root.Add<Canvas>().sortingOrder = kPopupSortingOrder;
    players.banlandinPaneli = AddNotice(root, "Ban Notice", "ACCOUNT BANNED",
                                        "The game server has banned this account, and its progress has been reset.");
    players.betaTestPopup = AddNotice(root, "Reset Notice", "PROGRESS RESET",
                                      "The game server has reset this account: the game starts afresh.");

    const Ref<SceneObject> timed =
        AddNotice(root, "Timed Ban", "ACCOUNT BANNED", "This account may not play online until its ban ends.");
    BannedPanel& banned = root.Add<BannedPanel>();
    banned.panel = timed;
    SceneObject& panel = *timed->FindChild("Panel");
    banned.banTimeLabel = &AddLabel(panel, "Ban End Label", "THE BAN ENDS", kBodyText, kMuted, TextAlign::Left);
    banned.banTimeLabel->GetRect().Place({0, 1}, kEndLabelAt, {280, kEndTextSize.y});
    banned.banTimeTxt = &AddLabel(panel, "Ban End", "", kBodyText, kText, TextAlign::Left);
    banned.banTimeTxt->GetRect().Place({0, 1}, kEndTextAt, kEndTextSize);
    banned.banTimeLabel->Object().SetActive(false);
    banned.banTimeTxt->Object().SetActive(false);
    players.bannedPanel = banned;
}

}  // namespace dravelin::screens
