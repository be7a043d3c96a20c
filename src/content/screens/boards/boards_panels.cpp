/*
 * Builds the boards, social and prize screens on the canvas, and the consoles in a developer
 * build, then adds the buttons that lead to the pages to the car selection menu. The pages come
 * first because a button is handed the page it opens. MakeSocial also creates the "Social Rewards
 * Manager" object, which is found by name further down to receive the reward dot, so it has to run
 * before that lookup.
 */
#include "content/screens/boards/boards_screens.h"
#include "content/screens/kit/button.h"
#include "content/screens/kit/parts.h"
#include "content/screens/menus/menu_panels.h"
#include "engine/host/application.h"
#include "game/front/db_manager.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kDevSize{220, kControlHeight};
constexpr float kDot = 20;
constexpr const char* kSocialIcon = "\xEE\x9F\xAF";  // U+E7EF
constexpr const char* kCodeIcon = "\xEE\xA1\xAF";    // U+E86F

// Beside the way out, in a developer's build only.
void AddDevEntry(SceneObject& menu, ZD_MainMenuHandler& handler, SceneObject& page) {
    Button& entry = MakeButton(menu, "Dev", "DEV", ButtonStyle::Secondary, kCodeIcon, kDevSize);
    // Starts one button width (220) and a gap past the left margin, which leaves the corner itself
    // to the way out.
    entry.Object().Get<RectTransform>()->Place({0, 1}, {kMargin + kDevSize.x + kGap, -kMargin}, kDevSize);
    entry.onClick.AddPersistentListener([handler = Ref<ZD_MainMenuHandler>(&handler), page = Ref<SceneObject>(&page)] {
        if (handler && page) handler->EnableMenu(page.Get());
    });
}

}  // namespace

void MakeBoardsPanels(SceneObject& canvas, ZD_MainMenuHandler& handler) {
    SceneObject& boards = MakeLeaderboard(canvas, handler);
    SceneObject& social = MakeSocial(canvas, handler);
    // Stays null outside a developer build, and the last step then adds no button.
    SceneObject* dev = Application::IsDeveloperBuild() ? &MakeDevConsoles(canvas, handler) : nullptr;
    MakePrizePopup(canvas);
    // Without the car selection menu the pages still exist, but nothing here leads to them.
    if (!handler.carSelectionMenu) return;
    AddMenuEntry(*handler.carSelectionMenu, "Boards", "BOARDS", icon::kTrophy, 1, handler, boards);
    Button& entry = AddMenuEntry(*handler.carSelectionMenu, "Social", "SOCIAL", kSocialIcon, 3, handler, social);
    // Lit while a social reward is still to be had.
    SceneObject& dot = AddBox(entry.Object(), "Reward Dot", {kDot, kDot});
    dot.Get<RectTransform>()->Place({1, 1}, {-kGap / 2, -kGap / 2}, {kDot, kDot});
    AddImage(dot, kAccent, kDot / 2);
    if (const Ref<SceneObject> keeper = SceneObject::Find("Social Rewards Manager")) {
        if (const Ref<DBManager> manager = keeper->Get<DBManager>()) manager->getRewardNotification = &dot;
    }
    if (dev) AddDevEntry(*handler.carSelectionMenu, handler, *dev);
}

}  // namespace dravelin::screens
