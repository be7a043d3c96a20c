#include <gtest/gtest.h>

#include "game/race/barrier_collision_protector.h"
#include "game/race/calculate_angle.h"
#include "game/race/race_driving.h"
#include "game/race/vehicle_car_link.h"
#include "race_fixture.h"
#include "vehicle/car_builder.h"
#include "vehicle/car_catalogue.h"
#include "vehicle/car_controller.h"

namespace dravelin::test {
namespace {

TEST(CalculateAngle, GivesTheTurnBetweenHeadingsTheShortWay) {
    const struct {
        float from, to, turn;
    } cases[] = {{0, 30, 30},   {30, 0, -30},   {170, -170, 20}, {-170, 170, -20},
                 {0, 179, 179}, {0, 181, -179}, {90, 90, 0}};
    for (const auto& [from, to, turn] : cases) {
        EXPECT_NEAR(ZD_CalculateAngle::CalculateAngle(Quat::Euler(0, from, 0), Quat::Euler(0, to, 0)), turn, 1e-3f)
            << from << " to " << to;
    }
    EXPECT_EQ(ZD_CalculateAngle::ChaseAngle(kForward, kRight, kUp), 1);
    EXPECT_EQ(ZD_CalculateAngle::ChaseAngle(kForward, -kRight, kUp), -1);
    EXPECT_EQ(ZD_CalculateAngle::ChaseAngle(kForward, kForward, kUp), 0);
}

// Holds the steer all the way to one side.
struct FullRight : InputSource {
    DriverInputs Read(const CarController&) override { return {.throttle = 1, .steer = 1}; }
};

// A car of the catalogue on a long flat road: the race takes it as the player's car.
void RealCarRace() {
    SetUpRace(ZD_GamePlayHandler::Mode::OneWay);
    Template::Register("Real", [](SceneObject& root) { BuildCar(root, CarCatalogue().front()); });
    Database::Instance().SetCurrentCar("Real");
    Scenes::Register({"Real Highway", 2, [] {
                          SceneObject& road = SceneObject::Create("Road");
                          road.SetPosition({0, -0.5f, 1000});
                          road.Add<BoxCollider>().SetSize({40, 1, 2400});
                          ZD_GamePlayHandler& race = SceneObject::Create("Race").Add<ZD_GamePlayHandler>();
                          race.spawnLocation = SceneObject::Create("Spawn");
                          race.spawnLocation->SetPosition({0, 3, 0});
                      }});
    Scenes::Load("Real Highway");
    RunFrames(2);
}

TEST(RaceDriving, ACarOfTheSimulationDrivesOnByItselfBelowTheForcedSpeed) {
    RealCarRace();
    ASSERT_TRUE(Race().player);
    EXPECT_TRUE(Player().Object().Get<VehicleCarLink>());
    CarController& car = *Player().Object().Get<CarController>();
    // Nobody drives it during the countdown, and yet it rolls on.
    RunSeconds(3.5);
    EXPECT_FALSE(car.CanControl());
    EXPECT_GT(car.Speed(), 25);
    RunCountdown();
    EXPECT_TRUE(car.CanControl());
    RunSeconds(5);
    EXPECT_GT(car.Speed(), 30);
    EXPECT_LT(car.Speed(), 45);
    EXPECT_FALSE(Player().crashed);
}

TEST(RaceDriving, FullSteerHoldsAHeadingAlongTheRoadInsteadOfCircling) {
    RealCarRace();
    CarController& car = *Player().Object().Get<CarController>();
    car.SetInputSource(std::make_shared<FullRight>());
    RunCountdown();
    // Full lock would turn it round and round; a heading stops short of the limit and stays there.
    const float heading = std::min(RaceDriving::kHeadingShareOfLock * car.steerAngle, RaceDriving::kMaxHeading);
    float turned = 0;
    for (int sample = 0; sample < 8; ++sample) {
        RunSeconds(0.25);
        turned = ZD_CalculateAngle::CalculateAngle(Quat{}, car.Object().Rotation());
        EXPECT_LE(turned, heading + 1) << sample;
    }
    EXPECT_GT(turned, 5);
}

TEST(RaceDriving, TheCarIsSetOnTheRoadAndTheBarrierPushesItBack) {
    RealCarRace();
    // Spawned 3 m up, it is set down on its wheels at once instead of dropping onto the road.
    EXPECT_LT(Player().Object().Position().y, 1);
    EXPECT_GT(Player().Object().Position().y, 0.3f);

    SceneObject& barrier = SceneObject::Create("Barrier");
    barrier.SetPosition({6, 1, 500});
    barrier.Add<BoxCollider>().SetSize({2, 2, 1000});
    barrier.Get<BoxCollider>()->SetTrigger(true);
    barrier.Add<ZD_BarrierCollisionProtector>().collisionSide = ZD_BarrierCollisionProtector::CollisionSide::Right;
    RunCountdown();
    Rigidbody& body = *Player().rigid;
    body.SetVelocity(body.Velocity() + Vec3{4, 0, 0});
    RunUntil([&] { return Player().Object().Position().x > 4.6f; }, 3);
    RunSeconds(0.5);
    EXPECT_LT(Player().Object().Position().x, 5.2f);
    EXPECT_LT(body.Velocity().x, 0.5f);
}

}  // namespace
}  // namespace dravelin::test
