#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/render/texture.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_screen.h"
#include "game/account/online_requests.h"
#include "game/account/safe_date_time.h"
#include "game/common/popup_controller.h"
#include "game/common/waiting_popup.h"
#include "game/fuel/fuel_hooks.h"
#include "game/fuel/fuel_manager.h"
#include "game/garage/menu_car_selection.h"
#include "game/leaderboard/leaderboard_gift_manager.h"
#include "game/record/database.h"
#include "game/record/game_config.h"
#include "support/harness.h"
#include "support/screen_taps.h"

namespace dravelin::test {
namespace {

constexpr std::string_view kMainMenu = "DaduvazIdezOvov";

void LoadMainMenu() {
    UiScreen::SetSize({1280, 720});
    RegisterContent();
    Scenes::Load(kMainMenu);
    RunFrames(2);
}

// The store's exchanges wait on the server behind the busy panel: the menu must bring one, and keep it for the run.
TEST(MainMenuScene, BringsTheBusyPanelThatOutlivesIt) {
    LoadMainMenu();
    const Ref<WaitingPopup> busy = WaitingPopup::Instance();
    ASSERT_TRUE(busy);
    EXPECT_FALSE(Shown("PLEASE WAIT"));
    busy->ShowHidePopup(true);
    RunFrames(20);
    EXPECT_TRUE(Shown("PLEASE WAIT"));
    busy->ShowHidePopup(false);
    RunSeconds(1);
    EXPECT_FALSE(Shown("PLEASE WAIT"));

    Scenes::Load(kMainMenu);
    RunFrames(2);
    EXPECT_EQ(WaitingPopup::Instance().Get(), busy.Get()) << "the menu's second copy removes itself";
}

// The gauge names the car on show: one not owned shows its own tank, full; the player's own shows what it holds.
TEST(MainMenuScene, TheFuelGaugeFollowsTheCarOnShow) {
    UiScreen::SetSize({1280, 720});
    RegisterContent();
    FuelHooks::Install();
    Scenes::Load(kMainMenu);
    RunFrames(2);
    EXPECT_TRUE(Shown("10/10"));
    Press("Next Car", 10);
    EXPECT_TRUE(Shown("8/8")) << "the second car's tank";
    Press("Previous Car", 10);
    EXPECT_TRUE(Shown("10/10"));
    EXPECT_EQ(FuelManager::Instance()->Entry("Skala")->currentFuel, 10) << "browsing spends nothing";
}

// The strip's selection goes with the car on show, whichever way the player browses.
TEST(MainMenuScene, TheStripSelectsTheCarThatTheArrowsShow) {
    LoadMainMenu();
    const auto selected = [] {
        std::vector<int> on;
        for (const Ref<MenuCarSelectionItem>& tile : FindAll<MenuCarSelectionItem>())
            if (tile->selected && tile->selected->IsActiveSelf()) on.push_back(tile->carIndex);
        return on;
    };
    EXPECT_EQ(selected(), std::vector<int>{0});
    Press("Next Car", 2);
    EXPECT_EQ(selected(), std::vector<int>{1});
    Press("Previous Car", 2);
    Press("Previous Car", 2);
    const int last = static_cast<int>(GameConfig::CarOrder().size()) - 1;
    EXPECT_EQ(selected(), std::vector<int>{last});
    EXPECT_TRUE(Shown(FindAll<MenuCarSelectionItem>()[static_cast<size_t>(last)]->Object().Name()))
        << "the strip scrolls its tile into view";
}

// A weekly prize comes with the server's copy of the record, on whichever page the player is: it must lie over it.
TEST(MainMenuScene, APrizeIsOfferedOverTheGarage) {
    LoadMainMenu();
    Press("Open Garage", 10);
    ASSERT_TRUE(Shown("UPGRADES"));
    const Ref<LeaderboardGiftManager> prizes = LeaderboardGiftManager::Instance();
    ASSERT_TRUE(prizes && prizes->giftPanel);
    prizes->giftPanel->SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(Shown("Claim Prize")) << "nothing of the garage covers the prize";
    Press("Prize Later", 2);
    EXPECT_TRUE(Shown("UPGRADES"));
}

// The store opens with its first tab lit, so it opens on the first section too, wherever the page was left.
TEST(MainMenuScene, TheStoreOpensOnItsFirstSection) {
    LoadMainMenu();
    Press("Store", 10);
    EXPECT_TRUE(Shown("Buy cash1"));
    EXPECT_FALSE(Shown("Open Free Chest"));
    Press("CHESTS", 10);
    EXPECT_TRUE(Shown("Open Free Chest"));
    Press("Back", 10);
    Press("Store", 10);
    EXPECT_TRUE(Shown("Buy cash1"));
    EXPECT_FALSE(Shown("Open Free Chest"));
}

// No chest opens without the server's time: until the game has it, a chest does not call itself ready.
TEST(MainMenuScene, AChestIsReadyOnlyWithTheServersTime) {
    LoadMainMenu();
    SafeDateTime::SetSuccess(false);
    Press("Store", 10);
    Press("CHESTS", 10);
    EXPECT_TRUE(Shown("CONNECTING..."));
    EXPECT_FALSE(Shown("READY TO OPEN"));
    SafeDateTime::SetServerTime(DateTime::FromFields({2026, 3, 11, 12, 0, 0}));
    RunFrames(2);
    EXPECT_TRUE(Shown("READY TO OPEN"));
}

// The price popup of a cash pack shows that pack, and a bigger pack a bigger picture than the smaller one's.
TEST(MainMenuScene, APacksConfirmationShowsThePack) {
    LoadMainMenu();
    Press("Store", 10);
    auto shownPicture = [](std::string_view pack) {
        Press(pack, 10);
        const Ref<PopupController> popup = PopupController::Instance();
        const Ref<UiImage> image = popup->popupDefaultIcon->GetInChildren<UiImage>(Search::WithInactive);
        std::shared_ptr<Texture> texture = image->texture;
        Press("Confirm No", 10);
        return texture;
    };
    const std::shared_ptr<Texture> smallest = shownPicture("Buy cash1");
    const std::shared_ptr<Texture> largest = shownPicture("Buy cash4");
    ASSERT_TRUE(smallest && largest);
    EXPECT_NE(smallest, largest);
}

// The server's list of paid social rewards can come without a copy of the record: the page shows it when opened,
// with no button left that would do nothing.
TEST(MainMenuScene, TheSocialPageShowsTheRewardsPaidMeanwhile) {
    LoadMainMenu();
    Database::Instance().SetSocialRewards({"channel", "photos", "community"});
    Press("Social", 10);
    EXPECT_FALSE(Shown("Social channel"));
    EXPECT_TRUE(Shown("EVERY REWARD IS YOURS. THANK YOU FOR FOLLOWING US!"));
    EXPECT_TRUE(Shown("Contact Support"));
}

// The tag shows the player's name and number as soon as the server has answered, whether before the menu came or
// after, without waiting for its labels' rounds.
TEST(MainMenuScene, ThePlayerTagShowsTheServersAnswerAtOnce) {
    Database& record = Database::Instance();
    record.SetUsername("Racer");
    record.SetIdNumber("100001");
    LoadMainMenu();
    EXPECT_TRUE(Shown("Connecting..."));
    record.SetUsername("Rider");
    OnlineRequests::userDataReceived.Raise();
    RunFrames(1);
    EXPECT_TRUE(Shown("Rider"));
    EXPECT_TRUE(Shown("#100001"));

    Database::ServerDataParsed = true;
    record.SetUsername("Driver");
    Scenes::Load(kMainMenu);
    RunFrames(2);
    EXPECT_TRUE(Shown("Driver")) << "the answer came before this menu";
    EXPECT_TRUE(Shown("#100001"));
}

}  // namespace
}  // namespace dravelin::test
