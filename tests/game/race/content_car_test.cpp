/*
 * Drives the starter car from the real car content through a whole start: the scene is registered,
 * loaded, counted down and then run for six seconds. It shows that the race accepts the car, that
 * the camera finds the car's own views and that the car stays on the road without a crash.
 */
#include <gtest/gtest.h>

#include "content/cars/car_content.h"
#include "engine/render/camera.h"
#include "engine/scene/lookup.h"
#include "game/car/car_camera.h"
#include "game/race/vehicle_car_link.h"
#include "race_fixture.h"

namespace dravelin::test {
namespace {

// The starter car as the game makes it, on a plain road with the race's camera.
TEST(ContentCar, TheStarterCarRacesAndTheCameraFindsItsViews) {
    SetUpRace(ZD_GamePlayHandler::Mode::OneWay);
    RegisterCars();
    Database::Instance().SetCurrentCar(std::string(Database::kStarterCar));
    Scenes::Register({"Starter Highway", 2, [] {
                          SceneObject& road = SceneObject::Create("Road");
                          road.SetPosition({0, -0.5f, 500});
                          // The box is 1 m high around y = -0.5, so the road's surface lies at 0;
                          // it reaches from z = -200 to 1200.
                          road.Add<BoxCollider>().SetSize({30, 1, 1400});
                          SceneObject& camera = SceneObject::Create("Main Camera");
                          camera.Add<Camera>();
                          camera.Add<ZD_CarCamera>();
                          ZD_GamePlayHandler& race = SceneObject::Create("Race").Add<ZD_GamePlayHandler>();
                          race.spawnLocation = SceneObject::Create("Spawn");
                          race.spawnLocation->SetPosition({1.75f, 1, 0});
                      }});
    Scenes::Load("Starter Highway");
    RunFrames(2);
    ASSERT_TRUE(Race().player);
    EXPECT_TRUE(Player().Object().Get<VehicleCarLink>());
    const ZD_CarCamera& camera = *FindFirst<ZD_CarCamera>();
    EXPECT_TRUE(camera.hoodCam);
    EXPECT_TRUE(camera.rhoodCam);

    RunCountdown();
    RunSeconds(6);
    EXPECT_FALSE(Player().crashed);
    EXPECT_GT(Player().speed, 30);
    // Distance is in kilometres, so this asks for more than 40 m.
    EXPECT_GT(Player().distance, 0.04f);
    // Between 0 and 1 m: neither through the road nor thrown into the air.
    EXPECT_NEAR(Player().Object().Position().y, 0.5f, 0.5f);
}

}  // namespace
}  // namespace dravelin::test
