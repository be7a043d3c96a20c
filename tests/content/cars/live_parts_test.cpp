/*
 * Runs whole cars and checks that lamps and steering wheels follow the CarController. Each test
 * places a car, runs two frames, notes the resting values, then acts on the controller and runs a
 * second before comparing with them.
 */
#include "content/cars/car_content.h"
#include "content/cars/lamp_glow.h"
#include "content/cars/steering_wheel_turn.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "support/harness.h"
#include "vehicle/car_controller.h"

namespace dravelin::test {
namespace {

// Reads the renderer's own property block, not its material, and takes the red channel alone as
// the measure of brightness.
float Glow(const SceneObject& car, const char* lens) {
    return car.FindChild(lens)->Get<MeshRenderer>()->PropertyBlock().GetColor("_EmissionColor").r;
}

TEST(LiveParts, TailLensesGlowWithTheLowBeamWhileBrakeLensesWaitForTheBrake) {
    RegisterCars();
    SceneObject& car = Resources::Load<const Template>("Leon")->Instantiate();
    car.SetPosition({0, 0.35f, 0});
    RunFrames(2);
    const float tailOff = Glow(car, "Exterior/Lights/Tail Lights");
    const float brakeOff = Glow(car, "Exterior/Lights/Brake Lights");
    const float headOff = Glow(car, "Exterior/Lights/Head Lights");
    // The beam is a Light apart from the lens, so the glow and the light cast are checked
    // separately.
    const Ref<Light> beam = car.FindChild("Head Beams/Head Beam Left")->Get<Light>();
    EXPECT_FALSE(beam->Enabled());

    car.Get<CarController>()->SetLowBeam(true);
    RunSeconds(1);
    EXPECT_GT(Glow(car, "Exterior/Lights/Tail Lights"), tailOff + 0.2f);
    EXPECT_GT(Glow(car, "Exterior/Lights/Head Lights"), headOff + 0.5f);
    EXPECT_NEAR(Glow(car, "Exterior/Lights/Brake Lights"), brakeOff, 1e-4f);
    EXPECT_TRUE(beam->Enabled());
    EXPECT_GT(beam->intensity, 0);
}

TEST(LiveParts, BrakingLightsTheBrakeLensesAndSteeringTurnsBothWheels) {
    RegisterCars();
    SceneObject& car = Resources::Load<const Template>("C63")->Instantiate();
    car.SetPosition({0, 0.35f, 0});
    car.FindChild("Interior")->SetActive(true);
    RunFrames(2);
    // Taken from the high wheel but used for both below, so the two wheels must also share one
    // resting rotation.
    const Quat rest = car.FindChild("Interior/Steering Wheel High")->LocalRotation();
    const float brakeOff = Glow(car, "Exterior/Lights/Brake Lights");

    car.Get<CarController>()->SetInputFilter([](const CarController&, DriverInputs& inputs) {
        inputs.throttle = 1;  // Pressed alone at a standstill, the brake would select reverse.
        inputs.brake = 1;
        inputs.steer = 1;
    });
    RunSeconds(1);
    EXPECT_GT(Glow(car, "Exterior/Lights/Brake Lights"), brakeOff + 1);
    for (const char* wheel : {"Interior/Steering Wheel High", "Exterior/Steering Wheel Low"}) {
        const Quat turned = car.FindChild(wheel)->LocalRotation();
        // About the wheel's own axis, clockwise as the driver sees it: its face still looks the same way.
        const Quat expected = rest * Quat::Euler(0, 0, -SteeringWheelTurn::kDegreesAtFullLock);
        // The up direction shows the angle and the forward direction the axis, which a turn about
        // it leaves alone. The dot product of unit vectors is the cosine between them, so 1e-4
        // allows about 0.8 degrees.
        EXPECT_NEAR(Dot(turned * kUp, expected * kUp), 1, 1e-4f) << wheel;
        EXPECT_NEAR(Dot(turned * kForward, rest * kForward), 1, 1e-4f) << wheel;
    }
}

}  // namespace
}  // namespace dravelin::test
