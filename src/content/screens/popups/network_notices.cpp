/*
 * Builds the two interface pieces that tell a player why online play is not to be had, and hands
 * each to the component that uses it. Both makers put that component on the root and the visible
 * parts in children that start hidden, so hiding a notice or the strip leaves the component
 * active. The gate's notices come from AddNotice and close by their own button; the strip has no
 * button, so only code can hide it.
 */
#include "content/screens/popups/network_notices.h"

#include "content/screens/kit/parts.h"
#include "content/screens/popups/popup_parts.h"
#include "content/screens/popups/popups.h"
#include "engine/ui/canvas.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr const char* kCloudOff = "\xEE\x8B\x81";  // U+E2C1
constexpr Vec2 kStripSize{620, 80};
// Under the screens' titles and over the middle, where neither a menu nor the race keeps anything.
constexpr float kStripTop = 220;
constexpr float kIconLeft = 28;
constexpr float kTextLeft = kIconLeft + kIconSize + kGap;

}  // namespace

NetworkConnectionStatus& MakeNetworkGate(SceneObject& canvas) {
    SceneObject& root = AddFill(canvas, "Network Gate");
    NetworkConnectionStatus& gate = root.Add<NetworkConnectionStatus>();
    gate.universalVersion = kLowestOnlineVersion;
    gate.noInternetConPanel = AddNotice(root, "No Internet", "CANNOT GO ONLINE",
                                        "Online races need the game server, which cannot be reached now. Check the "
                                        "network and try again; races on your own go on as ever.");
    gate.notUpToDatePanel = AddNotice(root, "Update Needed", "UPDATE THE GAME",
                                      "This version of the game is too old for online races. Install the latest "
                                      "one to race other drivers.");
    return gate;
}

NetworkManager& MakeNoConnectionWatcher(SceneObject& root) {
    // At 100 the strip shares the price popup's order; the info displayer at 101 and the dialog
    // box at 102 lie over it.
    root.Add<Canvas>().sortingOrder = kPopupSortingOrder;
    NetworkManager& watcher = root.Add<NetworkManager>();

    SceneObject& strip = AddBox(root, "No Connection", kStripSize);
    strip.Get<RectTransform>()->Place({0.5f, 1}, {0, -kStripTop}, kStripSize);
    AddImage(strip, kPanelRaised, kRadius).raycastTarget = false;
    Text& icon = AddIcon(strip, kCloudOff, kIconSize, kGold);
    icon.GetRect().Place({0, 0.5f}, {kIconLeft, 0}, {kIconSize, kIconSize});
    Text& title = AddLabel(strip, "Title", "NO CONNECTION", kBodyText, kText, TextAlign::Left);
    // The title's box is 80 - 40 - 6 = 34 high and the message's 80 - 8 - 36 = 36, so the two
    // overlap by 4 in the middle of the strip. A change of kStripSize.y moves both.
    title.GetRect().Stretch(kTextLeft, kStripSize.y / 2, kIconLeft, 6);
    Text& message =
        AddLabel(strip, "Message", "Online play waits for the network.", kSmallText, kMuted, TextAlign::Left);
    message.GetRect().Stretch(kTextLeft, 8, kIconLeft, kStripSize.y / 2 - 4);
    strip.SetActive(false);
    watcher.noConnectionPopup = &strip;
    return watcher;
}

}  // namespace dravelin::screens
