#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "game/garage/mod_handler.h"
#include "vehicle/car_controller.h"

namespace dravelin::test {
namespace {

TEST(ModificationMenu, MeasuresAddTheCurrentCarsLevelsAndBarsRunFromATenthToFull) {
    SceneObject& object = SceneObject::Create("Car");
    CarController& car = object.Add<CarController>();
    car.maxEngineTorque = 1200;
    car.steerHelperAngularVelStrength = -0.5f;
    car.brakeTorque = 3000;
    car.maxSpeed = 200;
    CarProperty levels;
    levels.carCurrentPowerLvl = 0;
    levels.carCurrentGripLvl = 2;
    levels.carCurrentBrakeLvl = 3;
    levels.carCurrentSpeedLvl = 1;

    const auto upgraded = ZD_ModHandler::Measures(car, &levels);
    EXPECT_FLOAT_EQ(upgraded[0].value, 1200);  // Level 0 shows the car as it stands.
    EXPECT_FLOAT_EQ(upgraded[0].bar, 1);
    EXPECT_FLOAT_EQ(upgraded[1].value, -0.4f);
    EXPECT_FLOAT_EQ(upgraded[1].bar, 0.1f);
    EXPECT_FLOAT_EQ(upgraded[2].value, 3300);
    EXPECT_FLOAT_EQ(upgraded[2].bar, 0.595f);
    EXPECT_FLOAT_EQ(upgraded[3].value, 210);

    // Another car than the current one is measured without levels.
    const auto stock = ZD_ModHandler::Measures(car, nullptr);
    EXPECT_FLOAT_EQ(stock[2].value, 3000);
    EXPECT_FLOAT_EQ(stock[3].value, 200);
}

}  // namespace
}  // namespace dravelin::test
