#include "content/scenes/traffic.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/render_settings.h"
#include "game/race/race_hooks.h"
#include "traffic_fixture.h"

namespace dravelin::test {
namespace {

// In a lane's middle, or on its way to another.
bool InALane(const ZD_TrafficCar& car) {
    if (car.changingLines != ZD_TrafficCar::ChangingLines::Straight) return true;
    for (const float x : kLaneX)
        if (std::abs(car.Object().Position().x - x) < 0.05f) return true;
    return false;
}

std::vector<Ref<ZD_TrafficCar>> Driving() {
    std::vector<Ref<ZD_TrafficCar>> driving;
    for (const Ref<ZD_TrafficCar>& car : Pool()._trafficCars)
        if (car->Object().IsActive()) driving.push_back(car);
    return driving;
}

constexpr float kGatheringLag = 8;  // m

void MoveCamera(float z) {
    CameraObject().SetPosition({0, 2, z});
    RunFrames(1);
}

TEST(TrafficPooling, CarsStandAlongTheRoadAtTheStartAndComeBackOutOfTheHaze) {
    RenderSettings::fogStart = 50;
    RenderSettings::fogEnd = 350;
    LoadRoad([] {
        scenes::RegisterTraffic();
        scenes::AddTrafficPool(MakeLanes());
    });
    ZD_TrafficPooling& pool = Pool();
    ASSERT_FALSE(pool._trafficCars.empty());
    const float nearest = static_cast<float>(pool.placeNearest), farthest = static_cast<float>(pool.placeFarthest);
    // New cars come out of the haze: deep in it, yet short of where it is complete.
    EXPECT_GT(nearest, RenderSettings::fogStart + 100);
    EXPECT_LT(nearest, RenderSettings::fogEnd);
    EXPECT_GT(pool.aheadDistance, farthest);

    // When the race starts, the first wave stands along the road from just behind the camera to the farthest
    // placement, a car in each lane every spacing or so, none nearer another in its lane than the placement gap,
    // bumper to bumper, but for what a car lags behind its mark as it gathers speed.
    RunFrames(static_cast<int>(pool.firstWaveLead / kFrameSeconds) + 5);
    const auto first = Driving();
    const float stretch = farthest + pool.behindDistance;
    EXPECT_GE(static_cast<float>(first.size()),
              std::min(0.8f * stretch / pool.firstWaveSpacing * static_cast<float>(pool.lines.size()),
                       static_cast<float>(pool._trafficCars.size())));
    const auto length = [](const ZD_TrafficCar& car) { return car.bodyCollider->WorldBounds().Size().z; };
    for (const Ref<ZD_TrafficCar>& a : first) {
        for (const Ref<ZD_TrafficCar>& b : first) {
            if (a == b || a->currentLine != b->currentLine) continue;
            EXPECT_GE(std::abs(a->Object().Position().z - b->Object().Position().z),
                      pool.placementGap + (length(*a) + length(*b)) / 2 - kGatheringLag);
        }
    }
    // Lorries keep to the two lanes at the slow side.
    for (const Ref<ZD_TrafficCar>& car : first) {
        if (car->slowLanes > 0) {
            EXPECT_LT(pool.SlowSideRank(car->currentLine), car->slowLanes);
        }
    }
    float closest = farthest, farthestPlaced = 0;
    for (const Ref<ZD_TrafficCar>& car : first) {
        EXPECT_TRUE(InALane(*car));
        closest = std::min(closest, car->Object().Position().z);
        farthestPlaced = std::max(farthestPlaced, car->Object().Position().z);
    }
    // The camera stood still meanwhile, where the player's car would have rolled on by the start's travel.
    EXPECT_GE(closest, -pool.behindDistance);
    EXPECT_LT(closest, pool.firstWaveSpacing - pool.behindDistance + pool.startTravel);
    EXPECT_GT(farthestPlaced, nearest);
    EXPECT_LE(farthestPlaced, farthest + pool.firstWaveSpacing);

    // Once the camera has left them all behind, every car comes back within the placement stretch.
    MoveCamera(1000);
    const auto placed = Driving();
    EXPECT_GT(placed.size(), 8u);
    for (const Ref<ZD_TrafficCar>& car : placed) {
        EXPECT_TRUE(InALane(*car));
        EXPECT_GE(car->Object().Position().z, 1000 + nearest);
        EXPECT_LE(car->Object().Position().z, 1000 + farthest + 1);
    }

    ZD_TrafficCar& behind = *placed[0];
    ZD_TrafficCar& ahead = *placed[1];
    behind.Object().SetPosition({kLaneX[0], 0, 1000 - pool.behindDistance - 5});
    ahead.Object().SetPosition({kLaneX[0], 0, 1000 + pool.aheadDistance + 5});
    behind.crashed = true;
    MoveCamera(1000);
    for (ZD_TrafficCar* car : {&behind, &ahead}) {
        if (!car->Object().IsActive()) continue;  // No place was free; it tries again in the next frames.
        EXPECT_TRUE(InALane(*car));
        EXPECT_GE(car->Object().Position().z, 1000 + nearest);
        EXPECT_LE(car->Object().Position().z, 1000 + farthest + 1);
    }
    // Put back, a car is a new one; one that waits is off, crashed or not.
    EXPECT_TRUE(!behind.Object().IsActive() || !behind.crashed);
}

TEST(TrafficPooling, APlaceThatOverlapsAnotherCarLeavesTheCarOff) {
    LoadRoad([] {
        ZD_TrafficPooling& pool = AddPool();
        pool.lines.resize(1);
        pool.placeNearest = pool.placeFarthest = 120;
        pool.trafficCars = {{Resources::Load<const Template>("Car"), 2}};
    });
    Race().started = false;                // The test places the cars itself.
    static std::vector<std::string> told;  // What the other client of a room hears.
    TrafficHooks::enableTrafficVehicle = [](SceneObject&) { told.emplace_back("on"); };
    TrafficHooks::disableTrafficVehicle = [](SceneObject&) { told.emplace_back("off"); };
    ZD_TrafficPooling& pool = Pool();
    ASSERT_EQ(pool._trafficCars.size(), 2u);
    pool.mainCameraTransform = CameraObject();
    ZD_TrafficCar& first = *pool._trafficCars[0];
    ZD_TrafficCar& second = *pool._trafficCars[1];
    pool.ReAlignTraffic(first);
    EXPECT_TRUE(first.Object().IsActive());
    pool.ReAlignTraffic(second);
    EXPECT_FALSE(second.Object().IsActive());
    EXPECT_TRUE(pool.CheckIfClipping(*second.triggerCollider));

    first.Object().SetPosition({kLaneX[0], 0, 400});
    pool.ReAlignTraffic(second);
    EXPECT_TRUE(second.Object().IsActive());
    EXPECT_FALSE(pool.CheckIfClipping(*first.triggerCollider));
    EXPECT_EQ(told, (std::vector<std::string>{"on", "on", "off", "on"}));
}

TEST(TrafficPooling, WithAPlacementGapATakenPlaceGivesWayAndACarWithNoneTriesAgainSoon) {
    LoadRoad([] {
        ZD_TrafficPooling& pool = AddPool();
        pool.lines.resize(2);
        pool.placeNearest = pool.placeFarthest = 120;
        pool.placementGap = 20;
        pool.trafficCars = {{Resources::Load<const Template>("Car"), 3}};
    });
    ZD_TrafficPooling& pool = Pool();
    pool.mainCameraTransform = CameraObject();
    ASSERT_EQ(pool._trafficCars.size(), 3u);
    // Every car starts off; each frame places some. Two lanes at one distance make room for two.
    RunFrames(3);
    const auto placed = Driving();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_NE(placed[0]->currentLine, placed[1]->currentLine);
    for (const Ref<ZD_TrafficCar>& car : placed) EXPECT_NEAR(car->Object().Position().z, 120, 2);
    ZD_TrafficCar* waiting = nullptr;
    for (const Ref<ZD_TrafficCar>& car : pool._trafficCars)
        if (!car->Object().IsActive()) waiting = car.Get();
    ASSERT_TRUE(waiting);
    EXPECT_FALSE(pool.IsPlaceFree(*waiting, {kLaneX[0], 0, 120 + 20}));
    EXPECT_TRUE(pool.IsPlaceFree(*waiting, {kLaneX[0], 0, 120 + 20 + kCarBody.z + 1}));
    // Beside a car the new one keeps a gap of its own, so that no row of cars side by side walls off the road; two
    // lanes over, a car is no obstacle.
    const Ref<ZD_TrafficCar> inSecondLane = placed[0]->currentLine == 1 ? placed[0] : placed[1];
    const float level = inSecondLane->Object().Position().z;
    EXPECT_TRUE(pool.IsPlaceFree(*waiting, {kLaneX[2], 0, level}));
    pool.besideGap = 10;
    EXPECT_FALSE(pool.IsPlaceFree(*waiting, {kLaneX[2], 0, level - 10 - kCarBody.z + 1}));
    EXPECT_TRUE(pool.IsPlaceFree(*waiting, {kLaneX[2], 0, level + 10 + kCarBody.z + 1}));
    EXPECT_TRUE(pool.IsPlaceFree(*waiting, {kLaneX[3], 0, level}));
    pool.besideGap = 0;

    // Once the camera has moved on a little, the waiting car takes the place that came free, long before the window
    // would have sent it on.
    MoveCamera(40);
    EXPECT_TRUE(waiting->Object().IsActive());
    EXPECT_NEAR(waiting->Object().Position().z, 160, 2);
}

TEST(TrafficPooling, ARowThatLeavesNoWayThroughBreaksUp) {
    // A car in each lane but the leftmost within 20 m of each other, ahead of the camera: the front car pulls away
    // when the road ahead of it is free, the rearmost drops back when it is not, and a gap opens. Two cars side by
    // side leave way enough.
    for (const bool frontHeldBack : {false, true}) {
        LoadRoad([] { AddPool(); });
        ZD_TrafficPooling& pool = Pool();
        pool.mainCameraTransform = CameraObject();
        std::vector<ZD_TrafficCar*> row{nullptr};
        for (int lane = 1; lane < 4; ++lane) row.push_back(&PlaceCar(lane, 90 + 10 * static_cast<float>(lane), 20));
        ZD_TrafficCar& pair = PlaceCar(0, 200, 20);
        ZD_TrafficCar& other = PlaceCar(1, 205, 20);
        pool._trafficCars.push_back(&pair);
        pool._trafficCars.push_back(&other);
        for (ZD_TrafficCar* car : row)
            if (car) pool._trafficCars.push_back(car);
        RunFrames(3);
        // As if it had sensed a car not far ahead of it.
        if (frontHeldBack) row[3]->distance = 20;
        pool.wallSpan = 40;
        RunFrames(1);
        ZD_TrafficCar& moved = frontHeldBack ? *row[1] : *row[3];
        for (int lane = 1; lane < 4; ++lane) EXPECT_EQ(row[lane]->Nudged(), row[lane] == &moved) << frontHeldBack;
        EXPECT_FALSE(pair.Nudged() || other.Nudged());
        // It draws away from its neighbour in the row.
        ZD_TrafficCar& neighbour = *row[2];
        const auto apart = [&] { return std::abs(moved.Object().Position().z - neighbour.Object().Position().z); };
        const float before = apart();
        RunSeconds(5);
        EXPECT_GT(apart(), before + 10) << frontHeldBack;
    }
}

TEST(TrafficPooling, InARoomOnlyTheMasterMakesTraffic) {
    static std::vector<std::string> spawned;
    TrafficHooks::inRoom = [] { return true; };
    TrafficHooks::isMasterClient = [] { return false; };
    TrafficHooks::spawnNetworked = [](std::string_view path) -> SceneObject* {
        spawned.emplace_back(path);
        return &Resources::Load<const Template>("Car")->Instantiate();
    };
    const auto load = [] { LoadRoad([] { AddPool().trafficCars = {{Resources::Load<const Template>("Car"), 2}}; }); };
    load();
    EXPECT_TRUE(Pool()._trafficCars.empty());
    EXPECT_FALSE(Pool().container);

    TrafficHooks::isMasterClient = [] { return true; };
    PlainPrefs().SetInt("Multiplayer", 1);
    load();
    EXPECT_EQ(Pool()._trafficCars.size(), 2u);
    EXPECT_EQ(spawned, (std::vector<std::string>{"Plexo Traffic Vehicles/Car", "Plexo Traffic Vehicles/Car"}));
}

// Where every car is and what it does, to the last bit.
std::vector<float> Snapshot() {
    std::vector<float> state;
    for (const Ref<ZD_TrafficCar>& car : Pool()._trafficCars) {
        const Vec3 p = car->Object().Position();
        state.insert(state.end(), {p.x, p.z, car->maximumSpeed, static_cast<float>(car->currentLine),
                                   static_cast<float>(car->changingLines), car->Object().IsActive() ? 1.0f : 0.0f});
    }
    return state;
}

std::vector<float> DriveThroughTraffic(std::uint64_t seed) {
    LoadRoad([seed] {
        // As the scene is made: the old one's last frame draws numbers too.
        Random::SeedGame(seed);
        AddPool().trafficCars = {{Resources::Load<const Template>("Car"), 24}};
    });
    // The camera drives on at 30 m/s for a minute. Frames of 1/60 s and steps of 1/50 s meet every tenth of a second,
    // so a run of a whole number of tenths, its two frames of loading included, leaves the next in the same beat.
    constexpr int kFrames = 6 * 601 - 2;
    for (int frame = 0; frame < kFrames; ++frame) {
        CameraObject().SetPosition({0, 2, 100 + 0.5f * static_cast<float>(frame)});
        RunFrames(1);
    }
    return Snapshot();
}

TEST(TrafficPooling, TheSameSeedGivesTheSameTraffic) {
    const std::vector<float> first = DriveThroughTraffic(7);
    const std::vector<float> again = DriveThroughTraffic(7);
    const std::vector<float> other = DriveThroughTraffic(8);
    ASSERT_EQ(first.size(), 24u * 6);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST(TrafficPooling, AWorldShiftMovesTrafficWithoutAJump) {
    LoadRoad([] { AddPool().trafficCars = {{Resources::Load<const Template>("Car"), 16}}; });
    MoveCamera(150);
    RunSeconds(3);
    struct Seen {
        Ref<ZD_TrafficCar> car;
        Vec3 position, velocity;
        int line;
    };
    std::vector<Seen> before;
    for (const Ref<ZD_TrafficCar>& car : Driving())
        before.push_back({car, car->Object().Position(), car->rigid->Velocity(), car->currentLine});
    ASSERT_GT(before.size(), 8u);

    const Vec3 shift{0, 0, -1000};
    Physics::ShiftWorld(shift);
    for (const Seen& seen : before) {
        EXPECT_NEAR(seen.car->Object().Position().z, seen.position.z - 1000, 1e-2f);
        EXPECT_NEAR(seen.car->Object().Position().x, seen.position.x, 1e-4f);
        // The shift itself changes no speed; over the next frame a car may still brake for the one ahead.
        EXPECT_NEAR((seen.car->rigid->Velocity() - seen.velocity).Length(), 0, 1e-4f);
    }
    RunFrames(1);
    const float frame = static_cast<float>(kFrameSeconds);
    for (const Seen& seen : before) {
        ASSERT_TRUE(seen.car->Object().IsActive());
        const Vec3 expected = seen.position + shift + seen.velocity * frame;
        EXPECT_NEAR(seen.car->Object().Position().z, expected.z, 0.2f);
        EXPECT_EQ(seen.car->currentLine, seen.line);
    }
}

}  // namespace
}  // namespace dravelin::test

namespace dravelin::test {
namespace {

TEST(TrafficPooling, TheRaceFindsTheTrafficItFlashes) {
    LoadRoad([] { AddPool(); });
    ZD_TrafficCar& car = PlaceCar(2, 30, 10);
    ASSERT_TRUE(RaceHooks::trafficCarOf && RaceHooks::trafficCars && RaceHooks::trafficLanes);
    EXPECT_EQ(RaceHooks::trafficCarOf(*car.bodyCollider), &car.Object());
    EXPECT_EQ(RaceHooks::trafficCarOf(SceneObject::Create("Rail").Add<BoxCollider>()), nullptr);
    EXPECT_EQ(RaceHooks::trafficCars(), std::vector<Ref<SceneObject>>{&car.Object()});
    EXPECT_EQ(RaceHooks::trafficLanes(), std::vector<float>(std::begin(kLaneX), std::end(kLaneX)));
    EXPECT_EQ(RaceHooks::trafficLaneOf(car.Object()), 2);
    car.Object().SendMessage("ChangeLinesBySelector");
    EXPECT_NE(car.changingLines, ZD_TrafficCar::ChangingLines::Straight);
}

}  // namespace
}  // namespace dravelin::test
