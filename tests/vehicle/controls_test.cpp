/*
 * Runs the on-screen driving controls over a spawned car, feeding pointers and keys and then
 * reading the shared inputs, the car or the layout. The fixture wires the controls to one
 * MobileControls and makes the car the player's, so a touch passes from a control into
 * MobileInputs and on through PlayerInput to the car. Inputs and settings are process-wide: the
 * destructor resets most of what tests alter, and a test that turns mobile controls off turns them
 * on again itself.
 */
#include <gmock/gmock.h>

#include "drive_rig.h"
#include "engine/input/input.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_image.h"
#include "vehicle/gauges.h"
#include "vehicle/mobile_controls.h"
#include "vehicle/player_input.h"
#include "vehicle/vehicle_manager.h"
#include "vehicle/vehicle_settings.h"

namespace dravelin::test {
namespace {

SceneObject& AddControl(SceneObject& parent, std::string name, Vec2 at) {
    SceneObject& control = AddWidget(parent, std::move(name), at, {160, 160});
    // The image gives the control a surface for the pointer to land on.
    control.Add<UiImage>();
    return control;
}

// The driving controls over a car that the player drives.
class Controls : public testing::Test {
protected:
    // The rig and the canvas are members, built before this body runs, so the car and the controls
    // can be added to them here.
    Controls() {
        const CarSpec& spec = *FindCarSpec("Skala");
        car = &rig.Spawn(spec, spec.stock, 0, false);
        car->useNOS = true;
        car->SetInputSource(std::make_shared<PlayerInput>());
        VehicleManager::RegisterPlayerVehicle(*car, true, true);
        SceneObject& panel = AddWidget(canvas, "Buttons", {0, 0}, {1920, 1080});
        controls = &canvas.Add<MobileControls>();
        controls->panel = &panel;
        controls->gas = &AddControl(panel, "Gas", {800, -300});
        // The button is told its flag by a pointer to member, so the same component can hold any
        // flag of MobileInputs.
        controls->gas->Add<HeldButton>().input = &MobileInputs::gas;
        // The brake and the left, right and nitrous buttons are bare images, enough for checking
        // where they sit and whether they show. The joystick gets its component in its own test.
        controls->brake = &AddControl(panel, "Brake", {600, -300});
        controls->left = &AddControl(panel, "Left", {-800, -300});
        controls->right = &AddControl(panel, "Right", {-600, -300});
        controls->nitrous = &AddControl(panel, "Nitrous", {800, -100});
        controls->steeringWheel = &AddControl(panel, "Steering Wheel", {-700, -250});
        controls->steeringWheel->Add<SteeringWheelControl>();
        controls->wheelNitrous = &AddControl(panel, "Wheel Nitrous", {-500, -100});
        controls->joystick = &AddControl(panel, "Joystick", {-700, -300});
        RunFrames(2);
    }
    ~Controls() override {
        // A test may have set this to a lambda that refers to its own locals, which are gone by
        // now.
        MobileControls::Running = nullptr;
        VehicleSettings::SetController(MobileController::TouchScreen);
        VehicleSettings::SetUnits(SpeedUnits::Kmh);
        MobileInputs::Current() = {};
    }

    DriveRig rig;
    SceneObject& canvas = MakeCanvas();
    CarController* car = nullptr;
    MobileControls* controls = nullptr;
};

TEST_F(Controls, AHeldPedalHoldsItsInputUntilLetGo) {
    Input::FeedPointer(Pointer::kMouseId, CentreOf(*controls->gas), true);
    // The press has to pass from the pointer to the flag and from there to the car, so a few
    // frames run before both are checked.
    RunFrames(3);
    EXPECT_TRUE(MobileInputs::Current().gas);
    EXPECT_EQ(car->ThrottleInput(), 1);
    Input::FeedPointer(Pointer::kMouseId, CentreOf(*controls->gas), false);
    RunFrames(3);
    EXPECT_FALSE(MobileInputs::Current().gas);
    EXPECT_EQ(car->ThrottleInput(), 0);
}

// The keyboard drives whatever the screen shows: arrows or letters, either shift for the nitrous.
TEST_F(Controls, TheKeysDriveUnderEveryController) {
    // Each row pairs a key with the input it must move; left and right share the steering with
    // opposite signs.
    const struct {
        const char* key;
        float DriverInputs::*input;
        float expected;
    } keys[] = {{"up", &DriverInputs::throttle, 1},      {"w", &DriverInputs::throttle, 1},
                {"down", &DriverInputs::brake, 1},       {"s", &DriverInputs::brake, 1},
                {"left", &DriverInputs::steer, -1},      {"a", &DriverInputs::steer, -1},
                {"right", &DriverInputs::steer, 1},      {"d", &DriverInputs::steer, 1},
                {"left shift", &DriverInputs::boost, 1}, {"right shift", &DriverInputs::boost, 1}};
    for (const MobileController controller : {MobileController::TouchScreen, MobileController::Gyro,
                                              MobileController::SteeringWheel, MobileController::Joystick}) {
        VehicleSettings::SetController(controller);
        for (const auto& key : keys) {
            SCOPED_TRACE(key.key);
            // A new reader for each key, so no tilt is left over from the key before. It is read
            // directly, without going through the car.
            PlayerInput input;
            Input::FeedKey(key.key, true);
            RunFrames(1);
            // The full value must be there after a single frame under every controller, Gyro
            // included.
            EXPECT_EQ(input.Read(*car).*key.input, key.expected) << static_cast<int>(controller);
            Input::FeedKey(key.key, false);
            // On a desk the arrows tilt the device too, and it levels off again within a second.
            float after = 1;
            for (int frame = 0; frame < 60; ++frame) {
                RunFrames(1);
                after = input.Read(*car).*key.input;
            }
            EXPECT_NEAR(after, 0, 1e-3f) << static_cast<int>(controller);
        }
    }
}

// The nitrous buttons show what is left in the bottle as it burns and fills again.
TEST_F(Controls, TheNitrousButtonsShowTheBottle) {
    // The slider's range is set to that of the bottle, so its value can be compared directly with
    // the car's level.
    Slider& level = controls->nitrous->AddChild("Level").Add<Slider>();
    level.maxValue = CarController::kNitrousFull;
    controls->nitrousLevels = {&level};
    for (const float left : {40.0f, 75.0f}) {
        car->SetNoS(left);
        RunFrames(1);
        // It fills again a little within the frame.
        EXPECT_NEAR(level.Value(), left, 0.5f);
        EXPECT_FLOAT_EQ(level.Value(), car->NoS());
    }
}

TEST_F(Controls, EachControllerShowsItsOwnControls) {
    struct Case {
        MobileController controller;
        // The entry for left covers the right button too, since the pair shows and hides together.
        bool left, wheel, joystick, nitrous, wheelNitrous;
    };
    // The steering wheel is the one controller with a nitrous button of its own, shown in place of
    // the usual one.
    const Case cases[] = {
        {MobileController::TouchScreen, true, false, false, true, false},
        {MobileController::Gyro, false, false, false, true, false},
        {MobileController::SteeringWheel, false, true, false, false, true},
        {MobileController::Joystick, false, false, true, true, false},
    };
    for (const Case& c : cases) {
        VehicleSettings::SetController(c.controller);
        RunFrames(1);
        const int index = static_cast<int>(c.controller);
        EXPECT_EQ(controls->left->IsActiveSelf(), c.left) << index;
        EXPECT_EQ(controls->right->IsActiveSelf(), c.left) << index;
        EXPECT_EQ(controls->steeringWheel->IsActiveSelf(), c.wheel) << index;
        EXPECT_EQ(controls->joystick->IsActiveSelf(), c.joystick) << index;
        EXPECT_EQ(controls->nitrous->IsActiveSelf(), c.nitrous) << index;
        EXPECT_EQ(controls->wheelNitrous->IsActiveSelf(), c.wheelNitrous) << index;
    }
    car->useNOS = false;
    // This controller showed the nitrous button in the table above, so hiding it now can only come
    // from useNOS.
    VehicleSettings::SetController(MobileController::TouchScreen);
    RunFrames(1);
    EXPECT_FALSE(controls->nitrous->IsActiveSelf());
}

TEST_F(Controls, TheBrakeGoesHomeWhenTheLeftButtonReturns) {
    RectTransform& brake = *controls->brake->Get<RectTransform>();
    const Vec2 home = brake.AnchoredPosition();
    // Gyro hides the left button and so frees its place, where the brake is then put. Going back
    // to TouchScreen must move the brake out again to where it began.
    VehicleSettings::SetController(MobileController::Gyro);
    RunFrames(1);
    // A layout of its own moved it into the left button's place.
    brake.SetAnchoredPosition({-800, -300});
    VehicleSettings::SetController(MobileController::TouchScreen);
    RunFrames(1);
    EXPECT_EQ(brake.AnchoredPosition(), home);
}

TEST_F(Controls, ShownOnlyWhileDrivingRunsAndMobileControlsAreOn) {
    bool running = false;
    // The lambda reads the local by reference, so changing running below changes the answer
    // without setting Running again.
    MobileControls::Running = [&] { return running; };
    // Called directly, so no frame has to pass between changing a condition and reading the panel.
    controls->Check();
    EXPECT_FALSE(controls->panel->IsActiveSelf());
    running = true;
    controls->Check();
    EXPECT_TRUE(controls->panel->IsActiveSelf());
    VehicleSettings::SetMobileControlsEnabled(false);
    controls->Check();
    EXPECT_FALSE(controls->panel->IsActiveSelf());
    // The destructor does not restore this switch, so the test has to.
    VehicleSettings::SetMobileControlsEnabled(true);
}

TEST_F(Controls, TheWheelSteersAsItIsTurnedAndSpringsBack) {
    VehicleSettings::SetController(MobileController::SteeringWheel);
    RunFrames(1);
    const Vec2 centre = CentreOf(*controls->steeringWheel);
    Drag(centre + Vec2{0, 30}, centre + Vec2{30, 0}, 5);
    // A quarter turn clockwise, let go a frame ago.
    EXPECT_GT(MobileInputs::Current().steeringWheel, 0.2f);
    // A full value stands for 270 degrees, so the quarter turn gives 90 / 270, about 0.33. The
    // wheel has already begun to spring back, hence a value below that but still above 0.2.
    EXPECT_LT(MobileInputs::Current().steeringWheel, 90.0f / 270);
    RunSeconds(1);
    // Exactly 0, so the spring must come to rest and not merely creep towards the middle.
    EXPECT_EQ(MobileInputs::Current().steeringWheel, 0);
}

// The knob rides the track under the finger, no further than full steering, and goes back to the middle on release.
TEST_F(Controls, TheJoystickKnobFollowsTheFingerAlongItsTrack) {
    VehicleSettings::SetController(MobileController::Joystick);
    // Held by its corner, as in the race: the knob's own position is then not its place on the track.
    controls->joystick->Get<RectTransform>()->Place({0, 0}, {100, 100}, {300, 100});
    SceneObject& knob = AddWidget(*controls->joystick, "Knob", {}, {60, 60});
    JoystickControl& stick = controls->joystick->Add<JoystickControl>();
    stick.radius = 50;
    stick.knob = &knob;
    RunFrames(1);
    const Vec2 centre = CentreOf(*controls->joystick);
    Input::FeedPointer(Pointer::kMouseId, centre, true);
    RunFrames(1);
    // This takes the finger well past the radius of 50, so the input must stop at 1 and the knob
    // at 50.
    Input::FeedPointer(Pointer::kMouseId, centre + Vec2{100, 0}, true);
    RunFrames(2);
    EXPECT_EQ(MobileInputs::Current().joystick, 1);
    EXPECT_EQ(knob.Get<RectTransform>()->AnchoredPosition(), (Vec2{50, 0}));
    EXPECT_NEAR(CentreOf(knob).y, centre.y, 0.5f) << "along the track, not off it";
    Input::FeedPointer(Pointer::kMouseId, centre + Vec2{100, 0}, false);
    RunFrames(2);
    EXPECT_EQ(MobileInputs::Current().joystick, 0);
    EXPECT_EQ(CentreOf(knob), centre);
}

TEST_F(Controls, NeedlesTurnByRevsAndSpeedOverTheirSensitivity) {
    SceneObject& rpm = canvas.AddChild("Rpm");
    // The sensitivity is left at its default, which the check below takes to be 50: at 5000 rpm
    // the needle stands at -100 degrees.
    NeedleGauge& revs = rpm.Add<NeedleGauge>();
    revs.reading = NeedleGauge::Reading::EngineSpeed;
    SceneObject& kmh = canvas.AddChild("Kmh");
    NeedleGauge& speed = kmh.Add<NeedleGauge>();
    speed.sensitivity = 2;
    Input::FeedKey("up", true);
    RunSeconds(4);
    // No frame runs between here and the checks, so the needles still match the car's present revs
    // and speed.
    Input::ReleaseAll();
    // An angle of -100 may be read back as 260; DeltaAngle from 0 turns it into the signed form.
    EXPECT_NEAR(DeltaAngle(0, rpm.LocalRotation().EulerAngles().z), -car->EngineRPM() / 50, 0.01f);
    EXPECT_NEAR(DeltaAngle(0, kmh.LocalRotation().EulerAngles().z), -car->Speed() / 2, 0.01f);
    VehicleSettings::SetUnits(SpeedUnits::Mph);
    // Read without running a frame after the change of units, so Value must convert when asked:
    // 100 km/h reads as 62.
    EXPECT_FLOAT_EQ(speed.Value(), car->Speed() * 0.62f);
}

TEST_F(Controls, TheHeadlightButtonFlashesWhileHeld) {
    SceneObject& button = AddControl(*controls->panel, "Headlights", {0, 300});
    button.Add<HeadlightButton>();
    RunFrames(1);
    Input::FeedPointer(Pointer::kMouseId, CentreOf(button), true);
    RunSeconds(2);
    EXPECT_TRUE(car->HighBeamHeadLightsOn());
    Input::FeedPointer(Pointer::kMouseId, CentreOf(button), false);
    RunFrames(2);
    // Only the high beam depends on the hold: after release it is off, while the low beam is on.
    EXPECT_FALSE(car->HighBeamHeadLightsOn());
    EXPECT_TRUE(car->LowBeamHeadLightsOn());
}

}  // namespace
}  // namespace dravelin::test
