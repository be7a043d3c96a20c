#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/host/application.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "game/garage/car_customization_market.h"
#include "game/garage/car_record.h"
#include "game/garage/decal_tile.h"
#include "game/garage/mod_handler.h"
#include "game/garage/tuning_panel.h"
#include "support/harness.h"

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

}  // namespace
}  // namespace dravelin::test
