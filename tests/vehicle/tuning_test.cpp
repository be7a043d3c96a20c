/*
 * Checks what tuning does to a car: suspension travel, camber, rims, and the colours of lamps and
 * smoke. Each test spawns a car on a DriveRig and changes it through VehicleTuning. Some then read
 * the car's parts directly, while others drive on and measure the effect on height or grip. The
 * cars are spawned without the race filter, which would otherwise make a standing car drive off.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>

#include "drive_rig.h"
#include "engine/core/maths.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "support/harness.h"
#include "vehicle/car_light.h"
#include "vehicle/vehicle_tuning.h"

namespace dravelin::test {
namespace {

TEST(Tuning, SuspensionDistancesNeverGoBelowTheSafeMinimumOfTheirAxle) {
    struct Case {
        const char* car;
        bool rear;
        // The distance passed in and the one the wheels should then have; they differ where the
        // request is under the axle's minimum.
        float asked, applied;
    };
    // The first row is under the Skala's front minimum and is raised to 0.14, and M3_E36 has 0.17
    // at the rear. The other rows must come through unchanged, among them 0.15 at the front of
    // M3_E36, which shows that the minimum belongs to the axle.
    const Case cases[] = {
        {"Skala", false, 0.1f, 0.14f},  {"Skala", false, 0.25f, 0.25f},  {"Skala", true, 0.15f, 0.15f},
        {"M3_E36", true, 0.15f, 0.17f}, {"M3_E36", false, 0.15f, 0.15f}, {"M3_E36", true, 0.2f, 0.2f},
    };
    for (const Case& c : cases) {
        DriveRig rig;
        CarController& car = rig.Spawn(*FindCarSpec(c.car), FindCarSpec(c.car)->stock, 0, false);
        if (c.rear) {
            VehicleTuning::SetRearSuspensionsDistances(car, c.asked);
        } else {
            VehicleTuning::SetFrontSuspensionsDistances(car, c.asked);
        }
        for (const Ref<CarWheel>& wheel : car.wheels) {
            // The comparison is true for wheels of the axle that was set. With rear set, a front
            // wheel gives true == false and must still have the default distance, so a setter that
            // touches both axles fails.
            const float expected = wheel->IsFront() == !c.rear ? c.applied : CarWheel::kDefaultSuspensionDistance;
            EXPECT_FLOAT_EQ(wheel->suspensionDistance, expected) << c.car << (c.rear ? " rear " : " front ") << c.asked;
        }
    }
}

TEST(Tuning, ALongerTravelRaisesTheCarAndCamberTipsOnlyItsAxle) {
    DriveRig rig;
    const CarSpec& spec = *FindCarSpec("Skala");
    CarController& car = rig.Spawn(spec, spec.stock, 0, false);
    // Lets the car come to rest on its springs, so that the height is compared between two settled
    // states.
    rig.Drive(2, [](const CarController&, float) { return DriverInputs{}; });
    const float low = car.Object().Position().y;
    VehicleTuning::SetFrontSuspensionsDistances(car, 0.3f);
    VehicleTuning::SetRearSuspensionsDistances(car, 0.3f);
    VehicleTuning::SetFrontCambers(car, -3);
    VehicleTuning::SetRearCambers(car, 5);
    rig.Drive(2, [](const CarController&, float) { return DriverInputs{}; });
    EXPECT_GT(car.Object().Position().y, low + 0.03f);
    // Different values front and rear show that neither setter writes to the other axle.
    EXPECT_EQ(car.Wheel(WheelPlace::FrontRight)->camberDegrees, -3);
    EXPECT_EQ(car.Wheel(WheelPlace::RearLeft)->camberDegrees, 5);
    // The visible wheels lean by it, each to its own side.
    const float tilt = car.FrontLeftWheelTransform()->LocalRotation().z;
    // The product is negative just when the two tilts have opposite signs, so a wheel that does
    // not lean at all fails too.
    EXPECT_LT(tilt * car.FrontRightWheelTransform()->LocalRotation().z, 0);
}

// A few degrees of camber corner harder and brake a little less well; much more loses grip both ways.
TEST(Tuning, CamberTradesGripAlongForGripAcross) {
    constexpr float kSlide = 8;  // m/s
    struct Grip {
        float cornering;  // m/s² of a sideways slide taken away
        float braking;    // m from 100 km/h to a standstill
    };
    // Measures both grips for one camber on both axles. Each half has a block of its own, because
    // a rig's destructor clears the whole scene and the first has to be gone before the second is
    // built.
    const auto measure = [](float camber) {
        Grip grip{};
        {
            // Thrown sideways: the tyres take the slide away as fast as their grip across allows.
            DriveRig rig;
            const CarSpec& spec = *FindCarSpec("Skala");
            CarController& car = rig.Spawn(spec, spec.stock, 0, false);
            VehicleTuning::SetFrontCambers(car, camber);
            VehicleTuning::SetRearCambers(car, camber);
            // The suspension settles first, so the slide starts with the tyres loaded.
            rig.Drive(1, [](const CarController&, float) { return DriverInputs{}; });
            // Replaces the whole velocity, so the car slides straight sideways with no forward
            // speed.
            car.Body().SetVelocity({kSlide, 0, 0});
            const float start = rig.Elapsed();
            rig.Drive(
                5, [](const CarController&, float) { return DriverInputs{}; },
                [&car] { return std::abs(car.Body().Velocity().x) < 0.5f; });
            // The mean deceleration: from 8 down to 0.5 m/s in 1.5 s is 7.5 / 1.5 = 5 m/s². A
            // slide that outlasts the 5 s comes out at about 1.5, too low to be mistaken for good
            // grip.
            grip.cornering = (kSlide - 0.5f) / (rig.Elapsed() - start);
        }
        {
            DriveRig rig;
            const CarSpec& spec = *FindCarSpec("Skala");
            // Brakes upgraded to the full, strong enough that the tyres set the limit.
            CarController& car = rig.Spawn(spec, AtLevel(spec, 5), 100, false);
            VehicleTuning::SetFrontCambers(car, camber);
            VehicleTuning::SetRearCambers(car, camber);
            // The race filter is off here as well, since it would take the brakes away below 35
            // km/h. The half second in the condition keeps a low speed reading at the very start
            // from ending the run.
            rig.Drive(
                10, [](const CarController&, float) { return DriverInputs{.brake = 1}; },
                [&car, &rig] { return rig.Elapsed() > 0.5f && car.Speed() < 1; });
            grip.braking = rig.Travelled();
        }
        return grip;
    };
    const Grip straight = measure(0), best = measure(3), overdone = measure(9);
    std::printf("cornering %.2f / %.2f / %.2f m/s2, braking %.1f / %.1f / %.1f m\n", straight.cornering, best.cornering,
                overdone.cornering, straight.braking, best.braking, overdone.braking);
    // With 7.00 m/s² at no camber, 3 degrees must give more than 7.28 and 9 degrees less than
    // 6.86.
    EXPECT_GT(best.cornering, straight.cornering * 1.04f);
    EXPECT_LT(overdone.cornering, straight.cornering * 0.98f);
    // These are distances, so more is worse: 3 degrees may brake as well as none but not better,
    // and 9 degrees must need over 2 percent more road.
    EXPECT_GE(best.braking, straight.braking);
    EXPECT_GT(overdone.braking, straight.braking * 1.02f);
}

TEST(Tuning, ARimReplacesTheShownWheelsAndBringsItsSize) {
    DriveRig rig;
    const CarSpec& spec = *FindCarSpec("Skala");
    CarController& car = rig.Spawn(spec, spec.stock, 0, false);
    const TemplatePtr rim = Template::Make("Rim 7", [](SceneObject& root) { root.Add<WheelModel>().radius = 0.36f; });
    // Kept before the change, since FrontLeftWheelTransform returns the wheel now in use and will
    // not lead to the stock one afterwards.
    const Ref<SceneObject> stock = car.FrontLeftWheelTransform();

    // With true the wheels take the rim's radius of 0.36 along with its looks.
    VehicleTuning::ChangeWheels(car, *rim, true);
    for (const Ref<CarWheel>& wheel : car.wheels) {
        EXPECT_EQ(wheel->model->Name(), "Rim 7(Clone)");
        EXPECT_FLOAT_EQ(wheel->radius, 0.36f);
        // Its face looks out on either side of the car.
        const bool left = wheel->place == WheelPlace::FrontLeft || wheel->place == WheelPlace::RearLeft;
        // A scale of -1 along x mirrors the model, so one rim template serves both sides.
        EXPECT_EQ(wheel->model->LocalScale(), (Vec3{left ? -1.0f : 1.0f, 1, 1}));
    }
    // The stock wheel is hidden and not destroyed, which is what lets it be shown again below.
    EXPECT_FALSE(stock->IsActiveSelf());
    // Refitting keeps the radius when asked to.
    VehicleTuning::ChangeWheels(car, *rim, false);
    // The stock wheel and a clone from each of the two fittings: a refit adds a model beside the
    // earlier ones.
    EXPECT_EQ(car.FrontLeftWheelTransform()->Parent()->ChildCount(), 3);

    // The stock wheel, shown again by whoever takes the rims off, is the one that moves.
    for (const Ref<SceneObject>& child : stock->Parent()->Children()) child->SetActive(child == stock);
    // The car needs a frame to notice which child is active. No Drive has set a script, so the
    // inputs stay at their defaults.
    RunFrames(1);
    EXPECT_EQ(car.FrontLeftWheelTransform(), stock);
}

TEST(Tuning, ColoursGoToTheLampsAndTheSmokeAndRoundTripThroughThePreferences) {
    DriveRig rig;
    const CarSpec& spec = *FindCarSpec("Skala");
    CarController& car = rig.Spawn(spec, spec.stock, 0, false);
    const Color blue{0.1f, 0.2f, 0.9f, 1};
    VehicleTuning::SetHeadlightsColor(car, blue);
    VehicleTuning::SetSmokeColor(car, blue);
    EXPECT_EQ(VehicleTuning::HeadlightsColor(car), blue);
    EXPECT_EQ(car.Wheel(WheelPlace::RearLeft)->smokeColor, blue);
    for (const Ref<CarLight>& lamp : car.Object().GetAllInChildren<CarLight>()) {
        // The brake lamps must keep their own colour when the headlights are changed.
        if (lamp->type == CarLight::Type::Brakelight) {
            EXPECT_NE(lamp->color, blue);
        }
    }

    // Four different components, so that a mixed-up order in writing or reading would show.
    VehicleTuning::SaveColor("Skala(Clone)_HeadlightsColor", {0.3f, 0.1f, 1, 0.5f});
    EXPECT_EQ(VehicleTuning::LoadColor("Skala(Clone)_HeadlightsColor"), (Color{0.3f, 0.1f, 1, 0.5f}));
    EXPECT_EQ(VehicleTuning::LoadColor("Skala(Clone)_WheelsSmokeColor"), std::nullopt);
    // Written straight into the preferences, past SaveColor. Too few fields, too many, words for
    // numbers and text after a number must each give no colour at all, not one that is partly
    // filled in.
    for (const char* damaged : {"", "1;2;3", "1;2;3;4;5", "a;b;c;d", "1;2;3;4x"}) {
        PlainPrefs().SetString("Broken", damaged);
        EXPECT_EQ(VehicleTuning::LoadColor("Broken"), std::nullopt) << damaged;
    }
}

}  // namespace
}  // namespace dravelin::test
