#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_screen.h"
#include "game/car/car_record.h"
#include "support/harness.h"
#include "support/screen_taps.h"

namespace dravelin::test {
namespace {

// Each page that a button of the car selection opens closes again with its Back, whether the menu handler knows of
// it or not, and leaves the car selection as it was.
TEST(MenuPages, EachPageGoesWithItsBackAndTheCarSelectionReturns) {
    UiScreen::SetSize({1920, 1080});
    RegisterContent();
    Scenes::Load(car_record::kMainMenuScene);
    RunFrames(3);
    const struct {
        const char* entry;
        const char* page;
    } pages[] = {{"Store", "Store"},
                 {"Gifts", "Gifts"},
                 {"Credits", "Credits"},
                 {"Boards", "Leaderboard"},
                 {"Social", "Social Rewards"}};
    for (const auto& [entry, name] : pages) {
        Press(entry, 3);
        const Ref<SceneObject> page = SceneObject::Find(name);
        ASSERT_TRUE(page && page->IsActive()) << name;
        EXPECT_FALSE(Shown("Select Car")) << name;
        Press("Back", 3);
        EXPECT_FALSE(page->IsActive()) << name;
        EXPECT_TRUE(Shown("Select Car")) << name;
    }
}

}  // namespace
}  // namespace dravelin::test
