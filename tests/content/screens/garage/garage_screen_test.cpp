#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/content.h"
#include "engine/audio/audio_source.h"
#include "engine/host/application.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_screen.h"
#include "game/car/car_record.h"
#include "game/garage/car_customization_market.h"
#include "game/garage/decal_tile.h"
#include "game/garage/main_menu_handler.h"
#include "game/garage/mod_applier.h"
#include "game/garage/mod_handler.h"
#include "game/garage/spoiler_manager.h"
#include "game/garage/spoiler_tile.h"
#include "game/garage/tuning_panel.h"
#include "game/garage/wheel_tile.h"
#include "game/record/database.h"
#include "support/harness.h"
#include "support/screen_taps.h"

namespace dravelin::test {
namespace {

void LoadShowroom() {
    RegisterContent();
    Scenes::Load(car_record::kMainMenuScene);
    RunFrames(3);
}

// Every category the modification menu switches between, as the screen wires it.
TEST(GarageScreen, DecalsAndTuningAreCategoriesOfTheGameButTheOlderShopIsNot) {
    LoadShowroom();
    const Ref<ZD_ModHandler> menu = FindFirst<ZD_ModHandler>(Search::WithInactive);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->decalsClass);
    EXPECT_TRUE(menu->modificationClass);
    EXPECT_FALSE(menu->olderShopClass);
    EXPECT_FALSE(FindFirst<CarCustomizationMarketManager>(Search::WithInactive));
    EXPECT_GE(FindAll<ZD_UI_SetDecal>(Search::WithInactive).size(), 9u);
    EXPECT_TRUE(FindFirst<KVR_CustomizerExample>(Search::WithInactive));
}

TEST(GarageScreen, TheDeveloperBuildAlsoOffersTheOlderShop) {
    Application::SetDeveloperBuild(true);
    LoadShowroom();
    const Ref<ZD_ModHandler> menu = FindFirst<ZD_ModHandler>(Search::WithInactive);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->olderShopClass);
    EXPECT_TRUE(menu->olderShopClass->Get<CarCustomizationMarketManager>());
    menu->ChooseClass(menu->olderShopClass.Get());
    EXPECT_TRUE(menu->olderShopClass->IsActiveSelf());
    EXPECT_FALSE(menu->decalsClass->IsActiveSelf());
}

// Every word of a garage page can be read: on screen, and nothing in front of it.
void ExpectTidy(const std::string& page) {
    for (const ScreenItem& item : ScreenReader::Items()) {
        if (item.label.empty()) continue;
        EXPECT_TRUE(item.onScreen) << page << ": " << item.label;
        EXPECT_FALSE(item.covered) << page << ": " << item.label << " is covered";
    }
}

TEST(GarageScreen, EachPageIsTidyAndOffersOnePartAtATime) {
    UiScreen::SetSize({1920, 1080});
    LoadShowroom();
    Press("Open Garage", 3);
    ExpectTidy("UPGRADES");
    // The car's measures stand clear of the tabs and of the way back.
    const auto rectOf = [](const char* name) { return SceneObject::Find(name)->Get<RectTransform>()->ScreenRect(); };
    const Rect measures = rectOf("Performance");
    EXPECT_TRUE(measures.Intersect(rectOf("Categories")).IsEmpty());
    EXPECT_TRUE(measures.Intersect(rectOf("Garage Back")).IsEmpty());
    for (const char* page : {"RIMS", "PAINT", "TINT", "SPOILERS", "NEON", "SIREN", "DECALS", "TUNING"}) {
        Press(page, 3);
        ExpectTidy(page);
    }
    // The parts shown as a row of prices: a tap makes that part's price its buy button, and only that one.
    Press("SPOILERS", 2);
    EXPECT_FALSE(Shown("Buy Spoiler 3"));
    EXPECT_TRUE(Shown("350"));
    Press("Spoiler 3", 2);
    EXPECT_TRUE(Shown("Buy Spoiler 3"));
    Press("Spoiler 5", 2);
    EXPECT_FALSE(Shown("Buy Spoiler 3"));
    EXPECT_TRUE(Shown("Buy Spoiler 5"));
    // A decal is offered for the side it was tried on; turning to another side offers none.
    Press("DECALS", 2);
    Press("Decal 2", 2);
    EXPECT_TRUE(Shown("Buy Decal 2"));
    Press("LEFT", 2);
    EXPECT_FALSE(Shown("Buy Decal 2"));
    // The siren is the page's one offer.
    Press("SIREN", 2);
    EXPECT_TRUE(Shown("Buy Siren"));
    // A rim tried on is offered on its own page only: the paint page shows no rim for sale.
    Press("RIMS", 2);
    Press("Rim 3", 2);
    EXPECT_TRUE(Shown("Buy Rim"));
    Press("PAINT", 2);
    EXPECT_FALSE(Shown("Buy Rim"));
    // Until there is something to buy, a disabled button stands beside the price in the buy button's place.
    const auto standsIn = [](const char* standIn, const char* buy) {
        const std::optional<ScreenItem> shown = Shown(standIn);
        ASSERT_TRUE(shown) << standIn;
        EXPECT_FALSE(shown->interactable) << standIn;
        EXPECT_FALSE(Shown(buy)) << buy;
    };
    standsIn("PICK A COLOUR", "Buy Paint");
    Press("Swatch Red", 2);
    EXPECT_TRUE(Shown("Buy Paint"));
    EXPECT_FALSE(Shown("PICK A COLOUR"));
    Press("TUNING", 2);
    standsIn("Save Tuning Stand In", "Save Tuning");
}

// Each rim is photographed where the car stands, and the car on show is back in its place after each photograph.
TEST(GarageScreen, RimAndSpoilerTilesShowPicturesAndTheCarKeepsWhatItWears) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window::Open({"test", 640, 360, true});
    Renderer::Initialize();
    Renderer::SetDrawingEnabled(false);
    LoadShowroom();
    RunFrames(30);
    int pictured = 0;
    for (const Ref<ZD_UIModificationWheel>& tile : FindAll<ZD_UIModificationWheel>(Search::WithInactive)) {
        const Ref<SceneObject> picture = tile->Object().FindChild("Picture");
        if (tile->wheelIndex == CarProperty::kNone) continue;
        ASSERT_TRUE(picture) << tile->wheelIndex;
        EXPECT_TRUE(picture->Get<RawImage>()->texture) << tile->wheelIndex;
        ++pictured;
    }
    EXPECT_EQ(pictured, 7);
    const Ref<ZD_MainMenuHandler> showroom = ZD_MainMenuHandler::Instance();
    int shown = 0;
    for (const Ref<SceneObject>& car : showroom->createdCars) shown += car && car->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(showroom->createdCars[static_cast<size_t>(showroom->carIndex)]->IsActiveSelf());
    for (int rim = 0; rim < pictured; ++rim)
        EXPECT_FALSE(SceneObject::Find("Rim " + std::to_string(rim) + "(Clone)")) << "no rim is left standing";

    // The spoilers are photographed on the shown car when their page opens, and the car keeps the one it wears.
    car_record::ChangeCurrentCar([](CarProperty& car) {
        car.carSpoiler = {2};
        car.currentCarSpoiler = 2;
    });
    showroom->SpawnCar(false);
    UiScreen::SetSize({1920, 1080});
    Press("Open Garage", 3);
    Press("SPOILERS", 20);
    for (const Ref<ZD_UI_Spoiler>& tile : FindAll<ZD_UI_Spoiler>(Search::WithInactive)) {
        if (tile->index == CarProperty::kNone) continue;
        EXPECT_TRUE(tile->Object().FindChild("Picture")->Get<RawImage>()->texture) << tile->index;
    }
    const Ref<ZD_VehicleUpgrade_SpoilerManager> spoilers =
        showroom->currentApplier->Get<ZD_ModApplier>()->SpoilerManager();
    for (int i = 0; i < spoilers->Object().ChildCount(); ++i)
        EXPECT_EQ(spoilers->Object().Child(i).IsActiveSelf(), i == 2) << i;
    Renderer::Shutdown();
    Window::Close();
}

// A part bought is heard: the shop plays the purchase sound from the tile.
TEST(GarageScreen, APurchaseIsHeard) {
    UiScreen::SetSize({1920, 1080});
    LoadShowroom();
    Database::Instance().SetGold(5000);
    Press("Open Garage", 3);
    Press("SPOILERS", 2);
    Press("Spoiler 3", 2);
    Press("Buy Spoiler 3", 2);
    Press("Confirm Yes", 2);
    ASSERT_EQ(car_record::OfCurrentCar()->currentCarSpoiler, 2);
    const Ref<SceneObject> tile = SceneObject::Find("Spoiler 3");
    const Ref<SceneObject> sound = tile ? tile->FindChild("All Audio Sources/Purchase") : nullptr;
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->Get<AudioSource>()->IsPlaying());
}

}  // namespace
}  // namespace dravelin::test
