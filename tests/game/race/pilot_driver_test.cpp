#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/common/pilot_hooks.h"
#include "race_fixture.h"

namespace dravelin::test {
namespace {

TEST(PilotDriver, DescribesTheCarAndChangesLaneForTrafficAhead) {
    SetUpRace(ZD_GamePlayHandler::Mode::OneWay);
    EXPECT_FALSE(PilotHooks::race);
    LoadRace();
    ASSERT_TRUE(PilotHooks::race && PilotHooks::drive);
    RunCountdown();
    // In the right-hand middle lane, with a car ahead in it and the lane to its right clear.
    Player().Object().SetPosition({1.75f, 0.7f, Player().Object().Position().z});
    TrafficBox("Ahead", 1.75f, Player().Object().Position().z + 30);
    RunFrames(1);
    PilotHooks::drive();
    RunFrames(1);
    // A second off at the stand-in's speed: it brakes while it moves over.
    EXPECT_TRUE(Input::GetKey("down"));
    EXPECT_FALSE(Input::GetKey("up"));
    EXPECT_TRUE(Input::GetKey("right"));
    EXPECT_FALSE(Input::GetKey("left"));

    const Json described = PilotHooks::race();
    ASSERT_TRUE(described.IsObject());
    std::vector<std::string> members;
    for (const auto& [name, value] : described.AsObject()) members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"speed", "distance", "score", "nearMisses", "highSpeed", "crashed",
                                                 "x", "z", "traffic", "passed", "decisions", "driven", "held"}));

    // After the run it only waits.
    Player().GameOver();
    PilotHooks::drive();
    RunFrames(1);
    EXPECT_FALSE(Input::GetKey("up"));
    EXPECT_FALSE(Input::GetKey("right"));

    Scenes::Register({"Elsewhere", 3, [] {}});
    Scenes::Load("Elsewhere");
    RunFrames(2);
    EXPECT_FALSE(PilotHooks::race);
}

}  // namespace
}  // namespace dravelin::test
