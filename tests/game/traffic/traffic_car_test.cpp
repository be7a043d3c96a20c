#include "traffic_fixture.h"

namespace dravelin::test {
namespace {

float Gap(const ZD_TrafficCar& behind, const ZD_TrafficCar& ahead) {
    return ahead.Object().Position().z - behind.Object().Position().z - kCarBody.z;
}

TEST(TrafficCar, SpeedFollowsTheSensedGap) {
    LoadRoad([] { AddPool(); });
    ZD_TrafficCar& car = PlaceCar(1, 0, 20);
    const struct { float distance, share; } cases[] = {{5, 0}, {10, 0}, {35, 0.5f}, {60, 1}, {80, 1}};
    for (const auto& c : cases) {
        car.distance = c.distance;
        RunFrames(1);
        EXPECT_NEAR(car.desiredSpeed, 20 * c.share, 1e-4f) << c.distance;
        EXPECT_EQ(car.brakingOn, c.distance < ZD_TrafficCar::kFreeRoad) << c.distance;
    }
}

TEST(TrafficCar, SlowsBehindASlowerCarAndKeepsItsGap) {
    LoadRoad([] { AddPool(); });
    ZD_TrafficCar& ahead = PlaceCar(1, 40, 8);
    ZD_TrafficCar& behind = PlaceCar(1, 0, 20);
    float smallestGap = Gap(behind, ahead);
    bool braked = false;
    // Before its first lane change, which comes after 15 s at the earliest.
    for (int frame = 0; frame < 60 * 14; ++frame) {
        RunFrames(1);
        smallestGap = std::min(smallestGap, Gap(behind, ahead));
        braked = braked || behind.brakingOn;
    }
    EXPECT_TRUE(braked);
    EXPECT_FALSE(behind.crashed);
    EXPECT_FALSE(ahead.crashed);
    EXPECT_GT(smallestGap, 2);
    // It caught up and stayed behind, though at its own speed it would have passed long ago.
    EXPECT_LT(Gap(behind, ahead), 20);
    EXPECT_NEAR(std::abs(behind.Object().Position().x - kLaneX[1]), 0, 0.05f);
}

TEST(TrafficCar, AFlashedCarChangesToTheFreeLaneAndSettlesThere) {
    LoadRoad([] { AddPool(); });
    ZD_TrafficCar& car = PlaceCar(1, 20, 15);
    ZD_TrafficCar& neighbour = PlaceCar(2, 20, 15);
    RunFrames(3);
    car.Object().SendMessage(ZD_TrafficCar::kSelectorMessage);
    ASSERT_EQ(car.changingLines, ZD_TrafficCar::ChangingLines::Left);
    EXPECT_TRUE(car.forcedLineChange);
    // A second flash while it moves changes nothing.
    car.ChangeLinesBySelector();
    EXPECT_EQ(car.changingLines, ZD_TrafficCar::ChangingLines::Left);

    bool signalled = false;
    RunUntil(
        [&] {
            signalled = signalled || car.signalsOn == ZD_TrafficCar::SignalsOn::Left;
            return car.changingLines == ZD_TrafficCar::ChangingLines::Straight;
        },
        10);
    RunSeconds(3);
    EXPECT_TRUE(signalled);
    EXPECT_EQ(car.currentLine, 0);
    EXPECT_NEAR(car.Object().Position().x, kLaneX[0], 0.6f);
    EXPECT_LT(AngleDegrees(car.Object().Rotation(), Quat{}), 1);
    EXPECT_EQ(car.signalsOn, ZD_TrafficCar::SignalsOn::Off);
    EXPECT_FALSE(car.crashed);
    EXPECT_FALSE(neighbour.crashed);
    EXPECT_NEAR(neighbour.Object().Position().x, kLaneX[2], 1e-3f);
}

TEST(TrafficCar, StaysInItsLaneWhenBothNeighboursAreTaken) {
    LoadRoad([] { AddPool(); });
    ZD_TrafficCar& car = PlaceCar(1, 20, 15);
    PlaceCar(0, 24, 15);
    PlaceCar(2, 14, 15);
    RunFrames(3);
    car.ChangeLinesBySelector();
    car.ChangeLines();
    EXPECT_EQ(car.changingLines, ZD_TrafficCar::ChangingLines::Straight);
    EXPECT_FALSE(car.IsLineClear(0));
    EXPECT_FALSE(car.IsLineClear(2));
    EXPECT_FALSE(car.IsLineClear(7));
}

TEST(TrafficCar, OnTheOppositeCarriagewayOnlyAFlashMovesItAndNeverAcrossTheMiddle) {
    Race().twoWay = true;
    LoadRoad([] { AddPool(); });
    ZD_TrafficCar& car = PlaceCar(1, 20, 15, true);  // The inner lane of the left half.
    car.ChangeLines();
    EXPECT_EQ(car.changingLines, ZD_TrafficCar::ChangingLines::Straight);
    EXPECT_FALSE(car.CanMoveToLine(2));
    car.ChangeLinesBySelector();
    ASSERT_EQ(car.changingLines, ZD_TrafficCar::ChangingLines::Left);
    RunSeconds(6);
    EXPECT_EQ(car.currentLine, 0);
    EXPECT_NEAR(car.Object().Position().x, kLaneX[0], 0.6f);
    EXPECT_FALSE(car.forcedLineChange);
}

// Something that is not traffic: a car does not see it coming.
void Wall(int lane, float z) {
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetPosition({kLaneX[lane], 1, z});
    wall.Add<BoxCollider>().SetSize({3, 2, 1});
}

TEST(TrafficCar, ACrashCountsOnlyAfterTheSpawnProtectionAndShowsHazards) {
    LoadRoad([] { AddPool(); });
    ZD_TrafficCar& early = PlaceCar(1, 20, 20);
    Wall(1, 26);
    RunSeconds(0.45);
    EXPECT_FALSE(early.crashed);

    ZD_TrafficCar& late = PlaceCar(3, 0, 20);
    Wall(3, 30);
    ASSERT_TRUE(RunUntil([&] { return late.crashed; }, 5));
    EXPECT_EQ(late.signalsOn, ZD_TrafficCar::SignalsOn::All);
    RunSeconds(3);
    EXPECT_LT(late.desiredSpeed, 20 * 0.1f);
}

}  // namespace
}  // namespace dravelin::test
