/*
 * Builds the fuel gauge and the refill panel over a live fuel manager and reads back what a player
 * would see. The test drains the current car's tank and then fills it again, checking the gauge
 * through its own fields and the panel through the labels the screen reader reports. Events raised
 * on the manager open the panel and fill the tank, and frames run before the labels are read so
 * that the screens can follow.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/screens/fuel/fuel_screens.h"
#include "content/screens/kit/parts.h"
#include "engine/render/render_hooks.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_reader.h"
#include "engine/ui/ui_screen.h"
#include "game/fuel/fuel_manager.h"
#include "support/harness.h"
#include "support/offscreen_context.h"

namespace dravelin::test {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The label must match exactly, and an item that is off screen or covered counts as not shown, so
// false does not prove that the text is absent.
bool Shows(const std::string& label) {
    const auto items = ScreenReader::Items();
    return std::ranges::any_of(
        items, [&](const ScreenItem& item) { return item.label == label && item.onScreen && !item.covered; });
}

// An empty tank opens the panel with the gold price and the wait; the gauge beside it shows the tank.
TEST(FuelScreens, AnEmptyTankShowsTheRefillPanelAndTheGauge) {
    OffscreenContext gl(kWidth, kHeight);
    UiScreen::SetSize({kWidth, kHeight});
    Database::Instance().SetCars({"Skala", "Coupe"});
    Database::Instance().SetCurrentCar("Coupe");
    SceneObject::Create("Fuel Manager").Add<FuelManager>();
    SceneObject& canvas = SceneObject::Create("Menu");
    canvas.Add<Canvas>();
    SceneObject& corner = kit::AddBox(canvas, "Corner", {220, kit::kControlHeight});
    corner.Get<RectTransform>()->Place({1, 1}, {-kit::kMargin - 110, -kit::kMargin - 44}, {220, kit::kControlHeight});
    FuelMonitor& gauge = screens::MakeFuelGauge(corner);
    screens::RegisterFuelTemplates();
    Resources::Load<const Template>(screens::kRefillPanelTemplate)->Instantiate();
    RunFrames(2);
    // Takes one unit at a time from the car made current above; after five the gauge reads 0/5 and
    // its plus is switched on.
    for (int unit = 0; unit < 5; ++unit) FuelManager::Instance()->ReduceTheFuel("Coupe");
    EXPECT_EQ(gauge.currentFuelText->text, "0/5");
    EXPECT_TRUE(gauge.plusObject->IsActiveSelf());

    EXPECT_FALSE(FuelManager::Instance()->IsEnoughFuel());
    FuelManager::CarFuelChangeEvent.Raise("Coupe", FuelEventType::NotEnoughFuel);
    RunFrames(30);
    gl.Clear(Color::Hex(0x5E86B5));
    RenderHooks::DrawOverlay.Raise();
    // The picture is written only when the variable names a folder; the checks below run either
    // way.
    if (const char* folder = std::getenv("DRAVELIN_TEST_SHOTS")) gl.WritePng(std::string(folder) + "/refill.png");
    EXPECT_TRUE(Shows("REFUEL"));
    EXPECT_TRUE(Shows("-20"));
    EXPECT_TRUE(Shows("FILL UP"));
    EXPECT_TRUE(Shows("CLOSE"));
    EXPECT_TRUE(Shows("NEXT UNIT IN"));

    // Filled up, the gauge opens the panel on a tank with nothing to wait for or pay.
    FuelManager::CarFuelChangeEvent.Raise("Coupe", FuelEventType::FillTheFullFuel);
    RunFrames(2);
    gauge.ShowFuelInfo();
    RunFrames(30);
    EXPECT_TRUE(Shows("YOUR TANK IS"));
    EXPECT_TRUE(Shows("FULL"));
    EXPECT_FALSE(Shows("-0"));
    EXPECT_FALSE(Shows("00:00"));
    EXPECT_TRUE(Shows("WATCH VIDEO"));
}

}  // namespace
}  // namespace dravelin::test
