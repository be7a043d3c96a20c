/*
 * Tests the strip of car tiles in the menu: its scroll arrows, and how tiles lock, unlock and mark
 * the chosen car. The tiles work from their car index together with the owned cars in the
 * database. They learn of a purchase through CarBuyedAction, or later through the strip's periodic
 * check.
 */
#include "engine/ui/button.h"
#include "game/garage/menu_car_selection.h"
#include "game/record/database.h"
#include "game/record/game_config.h"
#include "support/harness.h"

namespace dravelin {
namespace {

TEST(CarTiles, TheArrowsShowWhichWayTheStripGoesOn) {
    MenuCarSelectionUI& strip = SceneObject::Create("Strip").Add<MenuCarSelectionUI>();
    strip.leftArrow = &SceneObject::Create("Left");
    strip.rightArrow = &SceneObject::Create("Right");
    // The middle rows pin the edges: the right arrow still shows at 0.1 and is gone at 0.5, while
    // the left one is absent at 0.9 and shows at 0.95.
    const struct {
        float x;
        bool left, right;
    } cases[] = {
        {0, false, true}, {0.1f, false, true}, {0.5f, false, false}, {0.9f, false, false}, {0.95f, true, false}};
    for (const auto& c : cases) {
        strip.OnScrool(c.x);
        EXPECT_EQ(strip.leftArrow->IsActiveSelf(), c.left) << c.x;
        EXPECT_EQ(strip.rightArrow->IsActiveSelf(), c.right) << c.x;
    }
}

// A tile in the scene has its index set; it locks, marks and answers by it.
TEST(CarTiles, ATileLocksUntilItsCarIsBoughtAndMarksTheCarChosen) {
    SceneObject& root = SceneObject::Create("Strip");
    // Inactive while the tiles are wired, so they wake with their index, button and panels in
    // place.
    root.SetActive(false);
    MenuCarSelectionUI& strip = root.Add<MenuCarSelectionUI>();
    std::vector<Ref<MenuCarSelectionItem>> tiles;
    for (int i = 0; i < 3; ++i) {
        SceneObject& object = root.AddChild(GameConfig::Cars()[i]);
        MenuCarSelectionItem& tile = object.Add<MenuCarSelectionItem>();
        tile.carIndex = i;
        tile.carBtn = &object.Add<Button>();
        tile.lockPanel = &object.AddChild("Lock");
        tile.selected = &object.AddChild("Selected");
        tile.border = &object.AddChild("Border").Add<UiImage>();
        tiles.push_back(&tile);
        strip.cars.push_back(&tile);
    }
    root.SetActive(true);
    // The name was not set above; the tile derives it from index 1.
    EXPECT_EQ(tiles[1]->carName, "PlayerCar1");
    EXPECT_FALSE(tiles[0]->lockPanel->IsActiveSelf()) << "the starter car is owned";
    EXPECT_TRUE(tiles[1]->lockPanel->IsActiveSelf());
    EXPECT_TRUE(tiles[0]->selected->IsActiveSelf()) << "the current car is marked from the start";

    // The record is written before the action is raised, so a tile that answers it finds the new
    // car.
    Database::Instance().SetCars({"Skala", "PlayerCar1"});
    GameConfig::CarBuyedAction.Raise();
    EXPECT_FALSE(tiles[1]->lockPanel->IsActiveSelf());

    // This car is not owned yet, and pressing its tile still marks it.
    tiles[2]->carBtn->Press();
    EXPECT_TRUE(tiles[2]->selected->IsActiveSelf());
    EXPECT_FALSE(tiles[0]->selected->IsActiveSelf());
    EXPECT_EQ(tiles[2]->border->color, tiles[2]->selectedColor);
    EXPECT_EQ(tiles[0]->border->color, tiles[0]->normalColor);

    // A purchase made where no tile heard it is caught up by the strip's own check.
    root.SetActive(false);
    Database::Instance().SetCars({"Skala", "PlayerCar1", "PlayerCar2"});
    root.SetActive(true);
    // No action was raised for this purchase, so the wait has to outlast the strip's checking
    // interval.
    test::RunSeconds(4);
    EXPECT_FALSE(tiles[2]->lockPanel->IsActiveSelf());
}

}  // namespace
}  // namespace dravelin
