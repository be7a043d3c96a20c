/*
 * Listens to the bomb of a running race by watching its signal timer, and checks that the beeps
 * speed up with falling health and stop, with the light out, once the run is over.
 */
#include <gtest/gtest.h>

#include "engine/render/light.h"
#include "game/race/bomb.h"
#include "race_fixture.h"

namespace dravelin::test {
namespace {

using Mode = ZD_GamePlayHandler::Mode;

// The beeps in that time: the signal timer starts again at each one.
int Beeps(const ZD_Bomb& bomb, double seconds) {
    int beeps = 0;
    float last = bomb.signalTimer;
    // One frame at a time, since two restarts between looks would count as one beep.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        RunFrames(1);
        if (bomb.signalTimer < last) ++beeps;
        last = bomb.signalTimer;
    }
    return beeps;
}

TEST(Bomb, BeepsFasterAsItsHealthFallsAndGoesQuietWhenTheRunEnds) {
    SetUpRace(Mode::Bomb);
    LoadRace();
    SceneObject& holder = Player().Object().AddChild("Bomb");
    holder.AddChild("Bomb Light").Add<Light>();
    const ZD_Bomb& bomb = holder.Add<ZD_Bomb>();
    RunCountdown();
    // At the car's default 100 km/h, above the 80 that arms the bomb, half a second is enough.
    RunSeconds(0.5);
    ASSERT_TRUE(Player().bombTriggered);
    ASSERT_TRUE(bomb.bombLight);

    EXPECT_NEAR(Beeps(bomb, 3), 3, 1) << "once a second at full health";
    Player().bombHealth = 10;
    EXPECT_GE(Beeps(bomb, 1), 4) << "close to five a second when it is about to blow";

    Player().GameOver();
    EXPECT_EQ(Beeps(bomb, 2), 0) << "a run that is over has nothing left to count down";
    EXPECT_FLOAT_EQ(bomb.bombLight->intensity, 0);
}

}  // namespace
}  // namespace dravelin::test
