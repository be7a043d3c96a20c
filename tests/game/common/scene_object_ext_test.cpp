/*
 * Tests the helpers that open, close and destroy scene objects and tolerate null, and the bulk
 * stopping of routines. Destruction shows after a frame has run, so those tests step one frame
 * before looking.
 */
#include "game/common/scene_object_ext.h"

#include "game/common/invoke_system.h"
#include "support/harness.h"

namespace dravelin {
namespace {

TEST(SceneObjectExt, SwitchesLookAtTheObjectsOwnFlagOnly) {
    SceneObject& parent = SceneObject::Create("Panel");
    SceneObject& open = parent.AddChild("Open");
    SceneObject& closed = parent.AddChild("Closed");
    // Open keeps its own flag set under the inactive parent. A helper that went by the effective
    // state would take it for closed already and leave the flag as it was.
    closed.SetActive(false);
    parent.SetActive(false);

    SceneObjectExt::CloseIfOpen(&open);
    SceneObjectExt::OpenIfClose(&closed);
    EXPECT_FALSE(open.IsActiveSelf());
    EXPECT_TRUE(closed.IsActiveSelf());
    EXPECT_FALSE(closed.IsActive()) << "still under an inactive parent";

    SceneObjectExt::CloseIfOpen(nullptr);
    SceneObjectExt::OpenIfClose(nullptr);
    SceneObjectExt::Destroy(static_cast<SceneObject*>(nullptr));
}

TEST(SceneObjectExt, DestroyTakesEffectAtTheEndOfTheFrame) {
    // A Ref turns false once its object is destroyed, which a plain reference could not show.
    const Ref<SceneObject> object = SceneObject::Create("Tile");
    SceneObjectExt::Destroy(object.Get());
    EXPECT_TRUE(object);
    test::RunFrames(1);
    EXPECT_FALSE(object);
}

TEST(SceneObjectExt, ChildrenGoButNotTheObjectItself) {
    SceneObject& strip = SceneObject::Create("Strip");
    strip.AddChild("Shown");
    strip.AddChild("Hidden").SetActive(false);
    SceneObjectExt::DestroyChildren(&strip);
    test::RunFrames(1);
    EXPECT_EQ(strip.ChildCount(), 0);
    EXPECT_TRUE(SceneObject::Find("Strip"));
    SceneObjectExt::DestroyChildren(nullptr);
}

struct Player : Component {
    int ticks = 0;
};

Routine Tick(Player* player) {
    // The loop has no exit of its own, so a tick count that stands still proves the routine was
    // stopped from outside.
    for (;;) {
        ++player->ticks;
        co_await NextFrame();
    }
}

TEST(InvokeSystem, StopsTheSetRoutinesAndClearsTheirEntries) {
    Player& player = SceneObject::Create("Music").Add<Player>();
    // The empty id in the middle is a slot without a routine. It must be passed over without
    // keeping the routine behind it from being stopped.
    std::vector<RoutineId> routines = {player.StartRoutine(Tick(&player)), RoutineId{},
                                       player.StartRoutine(Tick(&player))};
    test::RunFrames(1);
    InvokeSystem::CheckAndStopRoutines(player, routines);
    const int ticks = player.ticks;
    test::RunFrames(3);
    EXPECT_EQ(player.ticks, ticks);
    // Entries are reset in place, so the vector keeps its length of three.
    EXPECT_EQ(routines, std::vector<RoutineId>(3));
}

}  // namespace
}  // namespace dravelin
