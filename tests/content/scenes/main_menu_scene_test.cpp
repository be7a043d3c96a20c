#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_screen.h"
#include "game/common/waiting_popup.h"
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

}  // namespace
}  // namespace dravelin::test
