/*
 * Drives cars in a rig with scripted inputs and checks what the controller makes of them: motion,
 * gears, nitrous, lamps and the handing over of control. The rig spawns a car at a given speed,
 * and Drive then runs it for some seconds, asking a callback for the inputs, while the watch hook
 * samples the car along the way. The last argument of Spawn switches the input filter. The player
 * tests give the car a PlayerInput instead and run plain frames.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "drive_rig.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "support/harness.h"
#include "vehicle/car_builder.h"
#include "vehicle/car_light.h"
#include "vehicle/player_input.h"
#include "vehicle/vehicle_manager.h"
#include "vehicle/vehicle_settings.h"

namespace dravelin::test {
namespace {

// Dereferenced without a check, so the car list must hold this name.
const CarSpec& Starter() {
    return *FindCarSpec("Skala");
}

DriverInputs Nothing(const CarController&, float) {
    return {};
}

TEST(Controller, BrakingAtAStandstillBacksUpToItsReverseTopSpeed) {
    DriveRig rig;
    CarController& car = rig.Spawn(Starter(), Starter().stock, 0, false);
    // Fifteen seconds leave time both to engage reverse and to reach its top speed. ForwardSpeed
    // carries the sign of the motion, while Speed is compared with the cap as a size.
    rig.Drive(15, [](const CarController&, float) { return DriverInputs{.brake = 1}; });
    EXPECT_EQ(car.Direction(), -1);
    EXPECT_LT(car.ForwardSpeed(), 0);
    EXPECT_NEAR(car.Speed(), CarController::kReverseTopSpeed, 1.5f);
    // Throttle brakes the backing car, then drives it forward again.
    rig.Drive(10, [](const CarController&, float) { return DriverInputs{.throttle = 1}; });
    EXPECT_EQ(car.Direction(), 1);
    EXPECT_GT(car.ForwardSpeed(), 10);
}

TEST(Controller, TheEngineOffOrNobodyAtTheWheelGivesNoDrive) {
    DriveRig rig;
    CarController& car = rig.Spawn(Starter(), Starter().stock, 0, false);
    const auto full = [](const CarController&, float) { return DriverInputs{.throttle = 1}; };
    // The two causes are tried one at a time: first the engine is off with control kept, then the
    // engine runs again with control taken away.
    car.KillEngine();
    rig.Drive(2, full);
    EXPECT_LT(car.Speed(), 0.5f);
    car.StartEngine();
    car.SetCanControl(false);
    rig.Drive(2, full);
    EXPECT_LT(car.Speed(), 0.5f);
    // The driver still holds the throttle at 1, so the input is cut before it counts as the car's
    // throttle.
    EXPECT_EQ(car.ThrottleInput(), 0);
}

TEST(Controller, TheFilterRunsForEveryDriverEvenNobody) {
    DriveRig rig;
    // The filter argument is left at its default here, because the filter's forced drive is what
    // is being tested.
    CarController& car = rig.Spawn(Starter(), Starter().stock);
    car.SetCanControl(false);
    rig.Drive(1, Nothing);
    // The race's forced drive pulls the car on although nobody controls it, and lets go at 35 km/h.
    EXPECT_GT(car.Speed(), 5);
    EXPECT_EQ(car.ThrottleInput(), 1);
    rig.Drive(10, Nothing);
    // Drive is forced up to 35 km/h and the car then coasts, so it may have lost some speed by now
    // but must still be above 30. The throttle at 0 shows that the filter has let go.
    EXPECT_GT(car.Speed(), 30);
    EXPECT_EQ(car.ThrottleInput(), 0);
}

TEST(Controller, ACopyDrivenElsewhereTakesTheOwnersWheelTorques) {
    std::vector<std::pair<float, float>> torques;
    {
        // The owner's rig is destroyed at the end of this scope, before the remote one is made, so
        // nothing but the list of torques passes between them.
        DriveRig owner;
        CarController& original = owner.Spawn(Starter(), Starter().stock, 50, false);
        owner.Drive(1, [](const CarController&, float) { return DriverInputs{.throttle = 1}; });
        for (const Ref<CarWheel>& wheel : original.wheels)
            torques.emplace_back(wheel->MotorTorque(), wheel->BrakeTorque());
    }
    DriveRig remote;
    CarController& copy = remote.Spawn(Starter(), Starter().stock, 50, false);
    copy.SetExternallyDriven(true);
    copy.KillEngine();
    // Torques are matched by index. Both cars come from the same spec, so wheel i is the same
    // wheel in each and the list has an entry for every wheel of the copy.
    for (std::size_t i = 0; i < copy.wheels.size(); ++i)
        copy.wheels[i]->SetReceivedTorques(torques[i].first, torques[i].second);
    const float before = 50;
    remote.Drive(1, Nothing);
    EXPECT_GT(copy.Speed(), before + 5) << "pulled by the owner's torque with its own engine off";
    // Once the received torques are cleared the same car slows down, which shows that they alone
    // were pulling it.
    for (const Ref<CarWheel>& wheel : copy.wheels) wheel->ClearReceivedTorques();
    const float coasting = copy.Speed();
    remote.Drive(1, Nothing);
    EXPECT_LT(copy.Speed(), coasting);
}

TEST(Controller, TheHandbrakeLocksTheRearAndSlides) {
    DriveRig rig;
    CarController& car = rig.Spawn(Starter(), Starter().stock, 100, false);
    float skid = 0;
    // The peak over the whole run is kept, since the slide may have eased by the time the run
    // ends.
    rig.watch = [&] { skid = std::max(skid, car.Wheel(WheelPlace::RearLeft)->Skid()); };
    rig.Drive(1.5f, [](const CarController&, float) { return DriverInputs{.handbrake = 1}; });
    EXPECT_LT(car.Speed(), 70);
    EXPECT_GT(skid, 0.5f);
    EXPECT_GT(car.EngineSound().skid, 0);
}

TEST(Controller, NitrousBurnsOnlyWithBoostAndThrottleAndSaysWhenItStartsAndStops) {
    float plainGain = 0;  // The same second without nitrous.
    {
        DriveRig plain;
        CarController& other = plain.Spawn(Starter(), Starter().stock, 80, false);
        // Both cars spend half a second at 0.7 throttle from 80 km/h, so the two measured seconds
        // start from like conditions.
        plain.Drive(0.5f, [](const CarController&, float) { return DriverInputs{.throttle = 0.7f}; });
        const float start = other.Speed();
        plain.Drive(1, [](const CarController&, float) { return DriverInputs{.throttle = 1}; });
        plainGain = other.Speed() - start;
    }
    DriveRig rig;
    CarController& car = rig.Spawn(Starter(), Starter().stock, 80, false);
    car.useNOS = true;
    std::vector<bool> changes;
    car.NitrousChanged.Subscribe([&](bool on) { changes.push_back(on); });

    // Boost is fully held here, yet nothing burns and the bottle stays full: a throttle of 0.7 is
    // not enough to light it, while the 1 used below is.
    rig.Drive(0.5f, [](const CarController&, float) { return DriverInputs{.throttle = 0.7f, .boost = 1}; });
    EXPECT_FALSE(car.NitrousBurning());
    EXPECT_EQ(car.NoS(), 100);

    const float before = car.Speed();
    rig.Drive(1, [](const CarController&, float) { return DriverInputs{.throttle = 1, .boost = 1}; });
    EXPECT_TRUE(car.NitrousBurning());
    EXPECT_EQ(car.EngineSound().nitrous, 1);
    // More than 15 of the 100 goes in the first second. At that rate the bottle is down to 5 in
    // under seven seconds, well within the ten allowed for the next run.
    EXPECT_LT(car.NoS(), 85);
    const float boosted = car.Speed() - before;

    // The last argument ends the run as soon as the burn stops, so the level checked next is the
    // one it stopped at.
    rig.Drive(
        10, [](const CarController&, float) { return DriverInputs{.throttle = 1, .boost = 1}; },
        [&] { return !car.NitrousBurning(); });
    EXPECT_LE(car.NoS(), 5.5f) << "stops with 5 or less left";
    // Held on, it does not stutter on the last drops: a new burn waits for the bottle to refill a little.
    rig.Drive(1, [](const CarController&, float) { return DriverInputs{.throttle = 1, .boost = 1}; });
    EXPECT_FALSE(car.NitrousBurning());
    // One start and one stop in all: neither the boost at part throttle nor the second of holding
    // it on a nearly empty bottle raised an event.
    EXPECT_THAT(changes, testing::ElementsAre(true, false));

    // If the plain second gains 10 km/h, the boosted one must gain more than 13.
    EXPECT_GT(boosted, 1.3f * plainGain);
}

// A burn is felt in any car: a weak one and one whose tyres already give all they can at 120 km/h both surge, and
// both pass their top speed by a clear share while it lasts.
TEST(Controller, NitrousPushesAnyCarAndLiftsItsTopSpeed) {
    for (const auto& [name, level] : {std::pair{"Skala", 0}, std::pair{"PlayerCar5", 5}, std::pair{"T-100", 5}}) {
        SCOPED_TRACE(name);
        const CarSpec& spec = *FindCarSpec(name);
        const CarPerformance values = AtLevel(spec, level);
        // Indexed by the bool of the loop below: gains[0] is the plain run and gains[1] the
        // boosted one.
        float gains[2] = {};
        for (const bool boost : {false, true}) {
            // Each pass has a rig of its own, so the boosted run starts from the same 120 km/h and
            // takes nothing over from the plain one.
            DriveRig rig;
            CarController& car = rig.Spawn(spec, values, 120, false);
            car.useNOS = true;
            rig.Drive(0.3f, [](const CarController&, float) { return DriverInputs{.throttle = 1}; });
            const float start = car.Speed();
            rig.Drive(2, [boost](const CarController&, float) {
                return DriverInputs{.throttle = 1, .boost = boost ? 1.0f : 0.0f};
            });
            gains[boost] = car.Speed() - start;
        }
        EXPECT_GT(gains[1], 1.5f * gains[0]);

        DriveRig rig;
        // The car starts at its top speed and holds full throttle for two seconds before the watch
        // is set, so the peak recorded later belongs to the burn and not to the spawn.
        CarController& car = rig.Spawn(spec, values, values.topSpeed);
        car.useNOS = true;
        rig.Drive(2, [](const CarController&, float) { return DriverInputs{.throttle = 1}; });
        float top = 0;
        rig.watch = [&] { top = std::max(top, car.Speed()); };
        // The nitrous is not burning at the start either. Asking for top > 0 as well keeps the run
        // from ending on that state before the watch has sampled a speed.
        rig.Drive(
            10, [](const CarController&, float) { return DriverInputs{.throttle = 1, .boost = 1}; },
            [&] { return top > 0 && !car.NitrousBurning(); });
        // For a car with a top speed of 200 km/h the peak must lie between 224 and 232.
        EXPECT_GT(top, 1.12f * values.topSpeed);
        EXPECT_LT(top, 1.16f * values.topSpeed);
    }
}

TEST(Controller, WithoutNitrousFittedBoostDoesNothing) {
    DriveRig rig;
    CarController& car = rig.Spawn(Starter(), Starter().stock, 80, false);
    // The same full throttle and boost light the nitrous in the tests above, where useNOS is set;
    // here it is left as spawned.
    rig.Drive(1, [](const CarController&, float) { return DriverInputs{.throttle = 1, .boost = 1}; });
    EXPECT_FALSE(car.NitrousBurning());
}

TEST(Controller, GearsRiseWithSpeedAndTheRevsStayBelowTheLimit) {
    DriveRig rig;
    CarController& car = rig.Spawn(Starter(), Starter().stock, 0, false);
    std::vector<int> gears;
    float most = 0;
    rig.watch = [&] {
        // A gear is noted only when it differs from the last one noted, so the list holds one
        // entry for each shift, and a shift back down would show as an extra entry.
        if (gears.empty() || gears.back() != car.CurrentGear()) gears.push_back(car.CurrentGear());
        most = std::max(most, car.EngineRPM());
    };
    rig.Drive(40, [](const CarController&, float) { return DriverInputs{.throttle = 1}; });
    // The whole sequence must match, so a skipped gear fails as surely as a repeated one.
    EXPECT_THAT(gears, testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_LE(most, EngineCurve::kLimitRpm);
    EXPECT_GT(car.EngineSound().rpmShare, 0.8f);
    EXPECT_EQ(car.EngineSound().load, 1);
}

// One row of the lamp table: the switches set before driving, the inputs held throughout, and the
// intensity that lamps of the given type must then show.
struct LampCase {
    const char* name;
    CarLight::Type type;
    std::function<void(CarController&)> set;
    DriverInputs inputs;
    float expected;
};

TEST(Lamps, FollowTheSwitchesThePedalsAndTheGear) {
    // The brake lamps double as tail lights: with the low beam on and no braking they glow at
    // kTailLight, while the brake pedal takes them to 1.
    const LampCase cases[] = {
        {"dark", CarLight::Type::Headlight, [](CarController&) {}, {}, 0},
        {"low beam", CarLight::Type::Headlight, [](CarController& c) { c.SetLowBeam(true); }, {}, CarLight::kLowBeam},
        {"high beam", CarLight::Type::Headlight, [](CarController& c) { c.SetHighBeam(true); }, {}, 1},
        {"braking", CarLight::Type::Brakelight, [](CarController&) {}, {.brake = 1}, 1},
        {"tail light",
         CarLight::Type::Brakelight,
         [](CarController& c) { c.SetLowBeam(true); },
         {},
         CarLight::kTailLight},
        {"forward", CarLight::Type::Reverselight, [](CarController&) {}, {}, 0},
    };
    for (const LampCase& lamp : cases) {
        // A new car for each row, so that no switch stays on from the row before.
        DriveRig rig;
        CarController& car = rig.Spawn(Starter(), Starter().stock, 30, false);
        lamp.set(car);
        rig.Drive(0.5f, [&](const CarController&, float) { return lamp.inputs; });
        for (const Ref<CarLight>& light : car.Object().GetAllInChildren<CarLight>()) {
            if (light->type == lamp.type) {
                EXPECT_FLOAT_EQ(light->Intensity(), lamp.expected) << lamp.name;
            }
        }
    }
}

TEST(Lamps, IndicatorsBlinkHalfASecondOnAndHalfOff) {
    DriveRig rig;
    CarController& car = rig.Spawn(Starter(), Starter().stock, 0, false);
    car.SetIndicators(IndicatorState::Left);
    const Ref<CarLight> left = car.Object().FindChild("Lights/Indicator FL")->Get<CarLight>();
    const Ref<CarLight> right = car.Object().FindChild("Lights/Indicator FR")->Get<CarLight>();
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        rig.Drive(0.25f, Nothing);
        seen.push_back(left->Intensity() > 0 ? 1 : 0);
        EXPECT_EQ(right->Intensity(), 0);
    }
    // The samples fall at 0.25, 0.5, 0.75 seconds and so on up to 2. The lamp is on at 0.25, off
    // at 0.5 and 0.75, and on again at 1 and 1.25, so a sample taken right at a change already
    // shows the new state.
    EXPECT_THAT(seen, testing::ElementsAre(1, 0, 0, 1, 1, 0, 0, 1));
}

class PlayerDriving : public testing::Test {
protected:
    // Keys, on-screen inputs and the chosen controller are shared by the whole process; left
    // alone, they would still be held or selected when the next test starts.
    void TearDown() override {
        Input::ReleaseAll();
        MobileInputs::Current() = {};
        VehicleSettings::SetController(MobileController::TouchScreen);
    }
    CarController& PlayerCar(bool filter) {
        CarController& car = rig.Spawn(Starter(), Starter().stock, 60, filter);
        // With this source the car reads keys and on-screen controls, so these tests feed input
        // and run frames instead of passing a callback to Drive.
        car.SetInputSource(std::make_shared<PlayerInput>());
        return car;
    }
    DriveRig rig;
};

TEST_F(PlayerDriving, KeysAndOnScreenButtonsDrive) {
    CarController& car = PlayerCar(false);
    Input::FeedKey("w", true);
    Input::FeedKey("left", true);
    RunFrames(3);
    EXPECT_EQ(car.ThrottleInput(), 1);
    EXPECT_EQ(car.SteerInput(), -1);
    // The keys are let go first, so what follows can only come from the on-screen buttons.
    Input::ReleaseAll();
    MobileInputs::Current().brake = true;
    MobileInputs::Current().right = true;
    RunFrames(3);
    EXPECT_EQ(car.ThrottleInput(), 0);
    EXPECT_EQ(car.BrakeInput(), 1);
    EXPECT_EQ(car.SteerInput(), 1);
}

TEST_F(PlayerDriving, EachMobileControllerSteersByItsOwnControl) {
    CarController& car = PlayerCar(false);
    // All the controls are set at once and to different values, so the steering tells which one
    // was read: 0.5 can only be the wheel and -0.25 only the joystick.
    MobileInputs::Current().left = true;
    MobileInputs::Current().steeringWheel = 0.5f;
    MobileInputs::Current().joystick = -0.25f;
    Input::FeedTilt(0.2f);
    VehicleSettings::SetController(MobileController::SteeringWheel);
    RunFrames(3);
    EXPECT_FLOAT_EQ(car.SteerInput(), 0.5f);
    VehicleSettings::SetController(MobileController::Joystick);
    RunFrames(3);
    EXPECT_FLOAT_EQ(car.SteerInput(), -0.25f);
    VehicleSettings::SetController(MobileController::Gyro);
    // The tilt eases towards its target, the accelerometer times the sensitivity.
    RunFrames(2);
    EXPECT_GT(car.SteerInput(), 0);
    EXPECT_LT(car.SteerInput(), 0.2f * VehicleSettings::TiltSensitivity());
    RunSeconds(2);
    EXPECT_NEAR(car.SteerInput(), 0.2f * VehicleSettings::TiltSensitivity(), 0.01f);
    // The on-screen values and the tilt are all still set, so a steering of 0 shows that the
    // switch shuts them all out.
    VehicleSettings::SetMobileControlsEnabled(false);
    RunFrames(3);
    EXPECT_EQ(car.SteerInput(), 0);
    // TearDown does not restore this switch, so it is turned on again here.
    VehicleSettings::SetMobileControlsEnabled(true);
}

TEST(Manager, SpawnsRegistersAndHandsOverControl) {
    DriveRig rig;
    int changes = 0;
    VehicleManager::ActiveVehicleChanged.Subscribe([&](CarController&) { ++changes; });
    const TemplatePtr skala = Template::Make("Skala", [](SceneObject& root) { BuildCar(root, Starter()); });
    // The one false among the flags withholds control; the car still becomes the player's vehicle
    // and its engine runs.
    CarController* car = VehicleManager::Spawn(*skala, {0, 0.4f, 0}, {}, true, false, true);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->Object().Name(), "Skala(Clone)");
    EXPECT_EQ(VehicleManager::ActivePlayerVehicle().Get(), car);
    EXPECT_FALSE(car->CanControl());
    EXPECT_TRUE(car->EngineRunning());
    EXPECT_NE(dynamic_cast<PlayerInput*>(car->Source().get()), nullptr);
    VehicleManager::SetControl(*car, true);
    EXPECT_TRUE(car->CanControl());
    // The single change came from the spawn; giving control to the car that is already active does
    // not count as another.
    EXPECT_EQ(changes, 1);

    const TemplatePtr empty = Template::Make("Crate", [](SceneObject&) {});
    // A template that builds no car gives null and leaves the active vehicle as it was.
    EXPECT_EQ(VehicleManager::Spawn(*empty, {}, {}, true, true, true), nullptr);
    EXPECT_EQ(VehicleManager::ActivePlayerVehicle().Get(), car);
}

}  // namespace
}  // namespace dravelin::test
