#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_screen.h"
#include "game/common/waiting_popup.h"
#include "game/fuel/fuel_hooks.h"
#include "game/fuel/fuel_manager.h"
#include "game/garage/menu_car_selection.h"
#include "game/leaderboard/leaderboard_gift_manager.h"
#include "game/record/game_config.h"
#include "support/harness.h"
#include "support/screen_taps.h"

namespace dravelin::test {
namespace {

constexpr std::string_view kMainMenu = "DaduvazIdezOvov";

// The store's exchanges wait on the server behind the busy panel: the menu must bring one, and keep it for the run.
TEST(MainMenuScene, BringsTheBusyPanelThatOutlivesIt) {
    UiScreen::SetSize({1280, 720});
    RegisterContent();
    Scenes::Load(kMainMenu);
    RunFrames(2);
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
    UiScreen::SetSize({1280, 720});
    RegisterContent();
    Scenes::Load(kMainMenu);
    RunFrames(2);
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
    UiScreen::SetSize({1280, 720});
    RegisterContent();
    Scenes::Load(kMainMenu);
    RunFrames(2);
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

}  // namespace
}  // namespace dravelin::test
