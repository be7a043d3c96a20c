/*
 * Tests the modification menu's three jobs: turning a car's figures and levels into values and
 * bars, paging through the colour panels, and opening only those categories whose part the car
 * has. The figures come from a static function and are checked at once, while the pager and the
 * buttons need their objects active and, for the buttons, frames to run.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/garage/menu_panels.h"
#include "game/garage/mod_handler.h"
#include "game/garage/showroom_fixture.h"
#include "game/garage/spoiler_manager.h"
#include "vehicle/car_controller.h"

namespace dravelin::test {
namespace {

TEST(ModificationMenu, MeasuresAddTheCurrentCarsLevelsAndBarsRunFromATenthToFull) {
    SceneObject& object = SceneObject::Create("Car");
    CarController& car = object.Add<CarController>();
    car.maxEngineTorque = 1200;
    // Starts below zero, so that the bar has to be held at its lower end of 0.1.
    car.steerHelperAngularVelStrength = -0.5f;
    car.brakeTorque = 3000;
    car.maxSpeed = 200;
    CarProperty levels;
    levels.carCurrentPowerLvl = 0;
    levels.carCurrentGripLvl = 2;
    levels.carCurrentBrakeLvl = 3;
    levels.carCurrentSpeedLvl = 1;

    const auto upgraded = ZD_ModHandler::Measures(car, &levels);
    EXPECT_FLOAT_EQ(upgraded[0].value, 1200);  // Level 0 shows the car as it stands.
    EXPECT_FLOAT_EQ(upgraded[0].bar, 1);
    EXPECT_FLOAT_EQ(upgraded[1].value, -0.4f);
    EXPECT_FLOAT_EQ(upgraded[1].bar, 0.1f);
    // Three brake levels add 300 to 3000. The bar below is a tenth plus 0.55 of the remaining 0.9,
    // which makes 0.595.
    EXPECT_FLOAT_EQ(upgraded[2].value, 3300);
    EXPECT_FLOAT_EQ(upgraded[2].bar, 0.595f);
    EXPECT_FLOAT_EQ(upgraded[3].value, 210);

    // Another car than the current one is measured without levels.
    const auto stock = ZD_ModHandler::Measures(car, nullptr);
    EXPECT_FLOAT_EQ(stock[2].value, 3000);
    EXPECT_FLOAT_EQ(stock[3].value, 200);
}

TEST(ModificationMenu, ThePagerGoesRoundBothWaysAndShowsOnePageWithItsTitle) {
    SceneObject& object = SceneObject::Create("Pager");
    // Inactive until the titles and pages are attached, since activation resets the pager.
    object.SetActive(false);
    ColorPanelChanger& pager = object.Add<ColorPanelChanger>();
    pager.curText = &object.AddChild("Title").Add<Text>();
    for (const char* title : {"BODY", "RIMS"}) {
        Text& text = object.AddChild(title).Add<Text>();
        text.text = title;
        pager.partText.push_back(&text);
        pager.partPanel.push_back(&object.AddChild(std::string(title) + " Page"));
    }
    // Set to the second page on purpose, so that the reset to 0 can be seen.
    pager.val = 1;
    object.SetActive(true);
    EXPECT_EQ(pager.val, 0);  // Each new pager starts on the first page.

    const auto shown = [&] {
        return std::pair{pager.partPanel[0]->IsActiveSelf(), pager.partPanel[1]->IsActiveSelf()};
    };
    // The argument is a direction and not a page number: 0 leads from page 0 to page 1, and 1
    // leads back. With two pages, a step either way lands on the other page.
    pager.ChangePanel(0);
    EXPECT_EQ(pager.val, 1);
    EXPECT_EQ(pager.curText->text, "RIMS");
    EXPECT_EQ(shown(), std::pair(false, true));
    pager.ChangePanel(1);
    EXPECT_EQ(pager.val, 0);
    EXPECT_EQ(pager.curText->text, "BODY");
    EXPECT_EQ(shown(), std::pair(true, false));
}

TEST(ModificationMenu, ACategoryOpensOnlyToACarThatCarriesItsPart) {
    RealShowroom showroom;
    SceneObject& menuObject = SceneObject::Create("Menu");
    ZD_ModHandler& menu = menuObject.Add<ZD_ModHandler>();
    const auto button = [&menuObject](const char* name) -> Selectable& {
        Selectable& made = menuObject.AddChild(name).Add<Button>();
        // Starts closed, so a button found open was opened by the menu, and one still closed was
        // left alone or refused.
        made.interactable = false;
        return made;
    };
    menu.bodyPaintButton = &button("Paint");
    menu.rimButton = &button("Rims");
    menu.upgradeButton = &button("Upgrades");
    menu.decalsButton = &button("Decals");
    menu.neonsButton = &button("Neon");
    menu.spoilersButton = &button("Spoilers");
    menu.sirensButton = &button("Sirens");
    menu.customizationButton = &button("Tuning");
    RunFrames(1);
    for (const Ref<Selectable>& open : {menu.bodyPaintButton, menu.rimButton, menu.upgradeButton, menu.decalsButton,
                                        menu.neonsButton, menu.spoilersButton, menu.sirensButton})
        EXPECT_TRUE(open->interactable) << open->Object().Name();
    EXPECT_FALSE(menu.customizationButton->interactable);  // Never the menu's to change.

    // The part goes away while the menu is already running, so the menu has to follow changes to
    // the car and not just look once at its start.
    showroom.Car().GetInChildren<ZD_VehicleUpgrade_SpoilerManager>()->Object().Destroy();
    RunFrames(2);
    EXPECT_FALSE(menu.spoilersButton->interactable);
    // Only the category that lost its part closes.
    EXPECT_TRUE(menu.sirensButton->interactable);
}

}  // namespace
}  // namespace dravelin::test
