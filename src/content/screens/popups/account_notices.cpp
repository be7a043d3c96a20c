/*
 * Builds three notices under one canvas and hands them to the player manager. The ban and the
 * reset are plain notices stored directly, while the timed ban goes through a BannedPanel, which
 * also holds the two labels for the ban's end.
 */
#include "content/screens/popups/account_notices.h"

#include "content/screens/kit/parts.h"
#include "content/screens/popups/popup_parts.h"
#include "content/screens/popups/popups.h"
#include "engine/ui/canvas.h"
#include "game/online/banned_panel.h"

namespace dravelin::screens {

using namespace kit;

namespace {

// Beside the dialog's button, below its message: the label over the date.
constexpr Vec2 kEndSize{440, 44};
// Measured from the panel's bottom left corner: one row of 44 above the date, so the two lines
// stack without overlapping.
constexpr Vec2 kEndLabelAt{kMargin, kMargin + kEndSize.y};
constexpr Vec2 kEndTextAt{kMargin, kMargin};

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
    // The labels go inside the notice's own panel, so they show and hide with it. AddNotice must
    // provide a child of this name, as the result is used directly.
    SceneObject& panel = *timed->FindChild("Panel");
    banned.banTimeLabel = &AddLabel(panel, "Ban End Label", "THE BAN ENDS", kSmallText, kMuted, TextAlign::Left);
    banned.banTimeLabel->GetRect().Place({0, 0}, kEndLabelAt, kEndSize);
    banned.banTimeTxt = &AddLabel(panel, "Ban End", "", kBodyText, kText, TextAlign::Left);
    banned.banTimeTxt->GetRect().Place({0, 0}, kEndTextAt, kEndSize);
    // The date starts empty, so both lines stay hidden until they are activated.
    banned.banTimeLabel->Object().SetActive(false);
    banned.banTimeTxt->Object().SetActive(false);
    players.bannedPanel = banned;
}

}  // namespace dravelin::screens
