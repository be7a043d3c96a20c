#include "content/screens/boards/boards_screens.h"
#include "content/screens/kit/button.h"
#include "content/screens/kit/parts.h"
#include "content/screens/menus/menu_panels.h"
#include "engine/host/application.h"
#include "game/front/db_manager.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kEntrySize{220, kControlHeight};
constexpr float kDot = 20;
constexpr const char* kSocialIcon = "\xEE\x9F\xAF";  // U+E7EF
constexpr const char* kCodeIcon = "\xEE\xA1\xAF";    // U+E86F

// A second column beside the store's and the credits' buttons; row -1 is the way out's.
Button& AddEntry(SceneObject& menu, std::string name, std::string label, const char* glyph, int row,
                 ZD_MainMenuHandler& handler, SceneObject& page) {
    Button& entry = MakeButton(menu, std::move(name), std::move(label), ButtonStyle::Secondary, glyph, kEntrySize);
    const float top = kMargin + (row + 1) * (kControlHeight + kGap);
    entry.Object().Get<RectTransform>()->Place({0, 1}, {kMargin + kEntrySize.x + kGap, -top}, kEntrySize);
    entry.onClick.AddPersistentListener([handler = Ref<ZD_MainMenuHandler>(&handler), page = Ref<SceneObject>(&page)] {
        if (handler && page) handler->EnableMenu(page.Get());
    });
    return entry;
}

}  // namespace

SceneObject& MakeBoardsPage(SceneObject& canvas, ZD_MainMenuHandler& handler, std::string name, std::string title) {
    SceneObject& page = MakeMenuPage(canvas, handler, std::move(name), std::move(title));
    if (const Ref<SceneObject> back = page.FindChild("Back")) {
        back->Get<Button>()->onClick.AddPersistentListener([page = Ref<SceneObject>(&page)] {
            if (page) page->SetActive(false);
        });
    }
    return page;
}

void MakeBoardsPanels(SceneObject& canvas, ZD_MainMenuHandler& handler) {
    SceneObject& boards = MakeLeaderboard(canvas, handler);
    SceneObject& social = MakeSocial(canvas, handler);
    SceneObject* dev = Application::IsDeveloperBuild() ? &MakeDevConsoles(canvas, handler) : nullptr;
    MakePrizePopup(canvas);
    if (!handler.carSelectionMenu) return;
    AddEntry(*handler.carSelectionMenu, "Boards", "BOARDS", icon::kTrophy, 0, handler, boards);
    Button& entry = AddEntry(*handler.carSelectionMenu, "Social", "SOCIAL", kSocialIcon, 1, handler, social);
    // Lit while a social reward is still to be had.
    SceneObject& dot = AddBox(entry.Object(), "Reward Dot", {kDot, kDot});
    dot.Get<RectTransform>()->Place({1, 1}, {-kGap / 2, -kGap / 2}, {kDot, kDot});
    AddImage(dot, kAccent, kDot / 2);
    if (const Ref<SceneObject> keeper = SceneObject::Find("Social Rewards Manager")) {
        if (const Ref<DBManager> manager = keeper->Get<DBManager>()) manager->getRewardNotification = &dot;
    }
    if (dev) AddEntry(*handler.carSelectionMenu, "Dev", "DEV", kCodeIcon, -1, handler, *dev);
}

}  // namespace dravelin::screens
