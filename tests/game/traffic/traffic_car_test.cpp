#include "game/race/player_handler.h"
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

TEST(TrafficCar, WithEasedBrakingItSlowsGentlyForAFarGapAndAtOnceForANearOne) {
    LoadRoad([] { AddPool(); });
    ZD_TrafficCar& car = PlaceCar(1, 0, 20);
    car.easedBraking = 6;
    RunFrames(1);
    const float free = car.desiredSpeed;
    car.distance = 30;  // Held to 40 % of its speed, which it comes down to at 6 m/s² at most.
    RunSeconds(0.5);
    EXPECT_NEAR(car.desiredSpeed, free - 6 * 0.5f, 6 * 0.02f + 1e-3f);
    car.distance = 15;  // Within twice the stop gap: at once.
    RunFrames(1);
    EXPECT_NEAR(car.desiredSpeed, 20 * 0.1f, 1e-4f);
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

// A player's car standing in lane 1, as one does after a crash.
SceneObject& StandingPlayerCar(float z) {
    SceneObject& car = SceneObject::Create("Player");
    car.SetPosition({kLaneX[1], 0.8f, z});
    car.Add<BoxCollider>().SetSize({1.8f, 1.4f, 4.4f});
    car.Add<Rigidbody>().SetKinematic(true);
    car.Add<ZD_PlayerHandler>();
    return car;
}

TEST(TrafficCar, StopsBehindAPlayersCarAndMovesOverInFrontOfNoneComingUp) {
    LoadRoad([] { AddPool(); });
    SceneObject& player = StandingPlayerCar(70);
    ZD_TrafficCar& follower = PlaceCar(1, 0, 20);
    RunSeconds(8);
    EXPECT_FALSE(follower.crashed);
    EXPECT_LT(follower.rigid->Velocity().Length(), 1);
    EXPECT_GT(player.Position().z - follower.Object().Position().z, ZD_TrafficCar::kStopGap - 1);

    // A car in lane 0 leaves lane 1 to a player's car coming up from behind, in it or in the lane beyond, from where
    // it may move in, but not once that is far behind or two lanes off.
    ZD_TrafficCar& beside = PlaceCar(0, 200, 20);
    const struct {
        int lane;
        float behind;
        bool clear;
    } cases[] = {{1, 30, false}, {1, 5, false}, {1, 90, true}, {2, 30, false}, {3, 30, true}};
    for (const auto& c : cases) {
        player.SetPosition({kLaneX[c.lane], 0.8f, beside.Object().Position().z - c.behind});
        follower.Object().SetPosition({kLaneX[3], 0, -300});
        RunFrames(2);
        EXPECT_EQ(beside.IsLineClear(1), c.clear) << c.lane << " " << c.behind;
    }
}

TEST(TrafficCar, ACarBesideAndBehindHoldsNoCarBack) {
    LoadRoad([] { AddPool(); });
    // Halfway over to the next lane, a metre behind the car there: each reaches into the other's volume.
    ZD_TrafficCar& ahead = PlaceCar(1, 1, 20);
    ZD_TrafficCar& beside = PlaceCar(2, 0, 20);
    beside.Object().SetPosition({kLaneX[1] + 2, 0, 0});
    RunFrames(10);
    EXPECT_FLOAT_EQ(ahead.distance, ZD_TrafficCar::kFreeRoad);
    EXPECT_LT(beside.distance, 5);
    // The one in front drives off, and the one behind follows once it has room.
    RunFrames(60 * 9);
    EXPECT_GT(ahead.rigid->Velocity().z, 0.5f * 20);
    EXPECT_GT(beside.rigid->Velocity().z, 0.4f * 20);
}

void RegisterFarSightedCar() {
    Template::Register("Far Sighted Car", [](SceneObject& root) {
        BuildCar(root, kCarBody, 20);
        root.Get<ZD_TrafficCar>()->sensingReach = 60;
    });
}

ZD_TrafficCar& PlaceFarSightedCar(float z, float speed) {
    SceneObject& object = Resources::Load<const Template>("Far Sighted Car")->Instantiate({kLaneX[1], 0, z}, Quat{});
    ZD_TrafficCar& car = *object.Get<ZD_TrafficCar>();
    car.currentLine = 1;
    car.rigid->SetVelocity(kForward * speed);
    return car;
}

TEST(TrafficCar, WithALongerReachAFollowerKeepsThePaceOfTheCarAhead) {
    LoadRoad([] {
        AddPool();
        RegisterFarSightedCar();
    });
    ZD_TrafficCar& ahead = PlaceCar(1, 40, 12);
    ZD_TrafficCar& behind = PlaceFarSightedCar(0, 16);
    ASSERT_GE(behind.triggerCollider->Size().z, 60);
    float slowest = 1e9f;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        RunFrames(1);
        if (frame > 60 * 4) slowest = std::min(slowest, behind.rigid->Velocity().z);
    }
    // It closes to where its own hold-back matches the pace ahead, and never crawls.
    const float pace = ahead.rigid->Velocity().z;
    EXPECT_GT(slowest, 0.7f * pace);
    EXPECT_NEAR(behind.rigid->Velocity().z, pace, 0.15f * pace);
    EXPECT_GT(Gap(behind, ahead), 10);
}

TEST(TrafficCar, KeepsItsDistanceFromTheNearestOfTheCarsInItsReach) {
    LoadRoad([] {
        AddPool();
        RegisterFarSightedCar();
    });
    // Three in a lane: a slow car just ahead, and a fast one far ahead that the follower sees too.
    ZD_TrafficCar& slow = PlaceCar(1, 20, 5);
    ZD_TrafficCar& far = PlaceCar(1, 52, 25);
    ZD_TrafficCar& follower = PlaceFarSightedCar(0, 20);
    ASSERT_GE(follower.triggerCollider->Size().z, 60);
    float smallestGap = Gap(follower, slow);
    for (int frame = 0; frame < 60 * 6; ++frame) {
        RunFrames(1);
        smallestGap = std::min(smallestGap, Gap(follower, slow));
    }
    EXPECT_LT(far.Object().Position().z - follower.Object().Position().z, 60 + 100);
    EXPECT_FALSE(follower.crashed);
    EXPECT_FALSE(slow.crashed);
    EXPECT_GT(smallestGap, ZD_TrafficCar::kStopGap - kCarBody.z - 1);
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

TEST(TrafficCar, WithLaneKeepingAChangeEndsInTheMiddleOfTheNewLane) {
    LoadRoad([] { AddPool(); });
    ZD_TrafficCar& car = PlaceCar(1, 20, 30);
    car.laneKeeping = 6;
    RunFrames(3);
    car.ChangeLinesBySelector();
    ASSERT_NE(car.changingLines, ZD_TrafficCar::ChangingLines::Straight);
    const int to = car.changingLines == ZD_TrafficCar::ChangingLines::Left ? 0 : 2;
    float farthestBeyond = 0;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        RunFrames(1);
        const float beyond = (car.Object().Position().x - kLaneX[to]) * (to == 0 ? -1.0f : 1.0f);
        farthestBeyond = std::max(farthestBeyond, beyond);
    }
    EXPECT_EQ(car.currentLine, to);
    EXPECT_NEAR(car.Object().Position().x, kLaneX[to], 0.1f);
    EXPECT_LT(farthestBeyond, 0.3f);
    // Knocked off its lane's middle, it comes back to it.
    car.Object().SetPosition(car.Object().Position() + Vec3{1, 0, 0});
    RunSeconds(5);
    EXPECT_NEAR(car.Object().Position().x, kLaneX[to], 0.1f);
}

TEST(TrafficCar, HeldBackItPassesWhereTheLaneBesideHasRoomAndWaitsWhereItHasNone) {
    LoadRoad([] {
        AddPool();
        RegisterFarSightedCar();
    });
    // Lane 3 at the edge leaves it one way out; a car a little behind in lane 2 takes the room there at first.
    ZD_TrafficCar& slow = PlaceCar(3, 30, 8);
    ZD_TrafficCar& follower = PlaceFarSightedCar(0, 20);
    follower.Object().SetPosition({kLaneX[3], 0, 0});
    follower.currentLine = 3;
    ZD_TrafficCar& blocker = PlaceCar(2, -15, 12);
    for (ZD_TrafficCar* car : {&follower, &slow, &blocker}) {
        car->overtakeAfter = 2;
        car->changeRoom = 30;
    }
    RunSeconds(4);
    EXPECT_EQ(follower.changingLines, ZD_TrafficCar::ChangingLines::Straight);
    EXPECT_EQ(follower.currentLine, 3);
    // Once that car has dropped back, the follower moves over and passes.
    blocker.Object().SetPosition({kLaneX[2], 0, -400});
    RunSeconds(8);
    EXPECT_EQ(follower.currentLine, 2);
    EXPECT_GT(follower.Object().Position().z, slow.Object().Position().z);
    EXPECT_FALSE(follower.crashed);
}

TEST(TrafficCar, EachLaneTakesItsShareOfTheSpreadAndSlowCarsKeepToTheSlowLanes) {
    for (const bool twoWay : {false, true}) {
        Race().twoWay = twoWay;
        LoadRoad([] { AddPool(); });
        // One way, the slow lane is the rightmost; two ways, each half's outer lane, the oncoming one on the left.
        const int expected[2][4] = {{3, 2, 1, 0}, {0, 1, 1, 0}};
        for (int lane = 0; lane < 4; ++lane) {
            EXPECT_EQ(Pool().SlowSideRank(lane), expected[twoWay][lane]) << twoWay << " " << lane;
            EXPECT_EQ(Pool().CarriagewayLanes(lane), twoWay ? 2 : 4);
        }
        for (int lane = 0; lane < 4; ++lane) {
            ZD_TrafficCar& car = PlaceCar(lane, 0, 20, twoWay && kLaneX[lane] <= 0);
            car.lanePaced = true;
            car._maximumSpeed = 20;
            for (int trip = 0; trip < 20; ++trip) {
                car.OnReAligned();
                const float share =
                    (car.maximumSpeed / 20 - 1) / 0.5f * static_cast<float>(Pool().CarriagewayLanes(lane));
                // The lower part of the lane's share only, so that cars in lanes side by side draw apart.
                EXPECT_GE(share, static_cast<float>(expected[twoWay][lane]) - 1e-4f);
                EXPECT_LE(share, static_cast<float>(expected[twoWay][lane]) + 0.6f + 1e-4f);
            }
            car.slowLanes = 1;
            EXPECT_EQ(car.KeepsTo(lane), expected[twoWay][lane] == 0);
            car.Object().Destroy();
        }
        RunFrames(1);
    }
    Race().twoWay = false;
}

TEST(TrafficCar, ACarThatMovesOverTakesTheNewLanesPace) {
    LoadRoad([] { AddPool(); });
    // In the slow lane at the right, with the lane to its left free.
    ZD_TrafficCar& car = PlaceCar(3, 20, 20);
    car.lanePaced = true;
    car._maximumSpeed = 20;
    car.OnReAligned();
    const float slow = car.maximumSpeed;
    EXPECT_LE(slow, 20 * (1 + 0.5f * 0.6f / 4) + 1e-3f);
    car.ChangeLinesBySelector();
    ASSERT_EQ(car.changingLines, ZD_TrafficCar::ChangingLines::Left);
    ASSERT_TRUE(RunUntil([&] { return car.currentLine == 2; }, 10));
    // The same draw in the next lane's share: a quarter of the spread faster.
    EXPECT_NEAR(car.maximumSpeed, slow + 20 * 0.5f / 4, 1e-3f);
}

}  // namespace
}  // namespace dravelin::test
