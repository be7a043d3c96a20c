/*
 * Checks what colliding and overlapping bodies report, and to whom. Tests build boxes, hang a
 * Recorder on the objects that should hear, run the simulation for a set time and then read the
 * lists. Solid boxes report contacts, triggers report enter, stay and exit without pushing, and a
 * body's object hears for colliders on its children. Layers and active state decide which pairs
 * meet. Remover changes the world from inside a report.
 */
#include "engine/physics/contact.h"

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace dravelin::test {
namespace {

TEST(Contact, BothSidesHearTheImpulseAndTheBodyHearsItsChildren) {
    // The first car's box sits on a child, as a car's body often does; its body's object hears it.
    SceneObject& carA = SceneObject::Create("CarA");
    carA.AddChild("Body").Add<BoxCollider>().SetSize({2, 1, 4});
    Rigidbody& bodyA = carA.Add<Rigidbody>();
    Recorder& earsA = carA.Add<Recorder>();
    Rigidbody& bodyB = MakeCrate("CarB", {0, 0, 10}, {2, 1, 4});
    Recorder& earsB = bodyB.Object().Add<Recorder>();
    for (Rigidbody* body : {&bodyA, &bodyB}) {
        body->SetUseGravity(false);
        body->SetMass(1000);
    }
    bodyA.SetVelocity({0, 0, 15});
    bodyB.SetVelocity({0, 0, -15});
    RunSeconds(1);

    ASSERT_EQ(earsA.enters.size(), 1u);
    ASSERT_EQ(earsB.enters.size(), 1u);
    const Contact& a = earsA.enters.front();
    const Contact& b = earsB.enters.front();
    EXPECT_EQ(&a.Other(), &bodyB.Object());
    // Other names the object that carries the collider, here the child "Body", while rigidbody
    // leads to the body on its parent.
    EXPECT_EQ(&b.Other(), &carA.Child(0));
    EXPECT_EQ(a.rigidbody.Get(), &bodyB);
    EXPECT_EQ(b.rigidbody.Get(), &bodyA);
    // Two tonnes closing at 30 m/s: each side's momentum turns by at least 15 t m/s.
    EXPECT_GT(a.impulse.Length() / 1000, 14);
    EXPECT_NEAR(a.impulse.Length(), b.impulse.Length(), 1e-3f);
    // The impulse is the one the listener's own side receives: A drives towards +z and is thrown
    // back towards -z.
    EXPECT_LT(a.impulse.z, 0);
    EXPECT_GT(b.impulse.z, 0);
    // Own velocity less the other's, as it was before the hit: 15 - (-15) = 30 for A, -30 for B.
    EXPECT_NEAR(a.relativeVelocity.z, 30, 0.5f);
    EXPECT_NEAR(b.relativeVelocity.z, -30, 0.5f);
    ASSERT_FALSE(a.points.empty());
    // The facing sides start at z = 2 and z = 8. Closing at 30 m/s they meet after 0.2 s, 3 m on
    // for each car, at z = 5.
    EXPECT_NEAR(a.points.front().point.z, 5, 0.6f);
    EXPECT_LT(a.points.front().normal.z, -0.9f);
}

TEST(Contact, TriggerReportsEnterAndExitOnceEach) {
    SceneObject& gate = MakeBlock("Gate", {0, 0, 10}, {4, 4, 2});
    gate.Get<BoxCollider>()->SetTrigger(true);
    Recorder& gateEars = gate.Add<Recorder>();
    Rigidbody& car = MakeCrate("Car", {0, 0, 0});
    Recorder& carEars = car.Object().Add<Recorder>();
    car.SetUseGravity(false);
    car.SetVelocity({0, 0, 10});
    RunSeconds(3);

    EXPECT_EQ(gateEars.triggerEnters, std::vector<std::string>{"Car"});
    EXPECT_EQ(gateEars.triggerExits, std::vector<std::string>{"Car"});
    EXPECT_EQ(carEars.triggerEnters, std::vector<std::string>{"Gate"});
    EXPECT_EQ(carEars.triggerExits, std::vector<std::string>{"Gate"});
    // About 0.3 s inside: the 3 m of overlap at 10 m/s.
    EXPECT_GE(gateEars.triggerStays, 12);
    // The car touches the gate while its centre goes from 8.5 to 11.5. At 0.02 s a step that is 15
    // steps, with slack for the first and the last.
    EXPECT_LE(gateEars.triggerStays, 16);
    EXPECT_TRUE(gateEars.enters.empty());
    EXPECT_NEAR(car.Velocity().z, 10, 1e-4f);
}

TEST(Contact, LayersThatDoNotMeetPassThrough) {
    const int ghosts = LayerNamed("Ghosts");
    Physics::SetLayersCollide(ghosts, kDefaultLayer, false);
    MakeBlock("Ground", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody& ghost = MakeCrate("Ghost", {0, 0.5f, 0});
    Rigidbody& crate = MakeCrate("Crate", {3, 0.5f, 0});
    RunSeconds(1);
    EXPECT_NEAR(ghost.Object().Position().y, 0.5f, 0.02f);
    // A layer that changes while it rests counts from the next step on.
    ghost.Object().SetLayer(ghosts);
    RunSeconds(1);
    // A free fall of one second is about 4.9 m, from 0.5 to -4.4, so a place below -3 means that
    // nothing held it.
    EXPECT_LT(ghost.Object().Position().y, -3);
    EXPECT_NEAR(crate.Object().Position().y, 0.5f, 0.02f);
    EXPECT_FALSE(Physics::LayersCollide(kDefaultLayer, ghosts));
    EXPECT_TRUE(Physics::LayersCollide(ghosts, ghosts));
    EXPECT_FALSE(Physics::LayersCollide(ghosts, kLayerCount));
}

TEST(Contact, EachPartOfABodyMeetsByItsOwnLayer) {
    const int ghosts = LayerNamed("Ghosts");
    Physics::SetLayersCollide(ghosts, kDefaultLayer, false);
    MakeBlock("Ground", {0, -0.5f, 0}, {10, 1, 10});
    // A keel that hangs a metre below the hull, on a layer that passes through the ground.
    SceneObject& boat = SceneObject::Create("Boat");
    boat.SetPosition({0, 3, 0});
    boat.AddChild("Hull").Add<BoxCollider>().SetSize({2, 1, 4});
    SceneObject& keel = boat.AddChild("Keel", {0, -1, 0});
    keel.SetLayer(ghosts);
    keel.Add<BoxCollider>().SetSize({0.5f, 1, 3});
    boat.Add<Rigidbody>();
    RunSeconds(3);
    // The hull's lower side is 0.5 below the boat, the keel's 1.5. Resting at 0.5 shows that the
    // hull carries it; a keel that met the ground would hold it at 1.5.
    EXPECT_NEAR(boat.Position().y, 0.5f, 0.02f);
    // The keel now lies inside the ground, between y = -1 and 0, so the mask is needed to see past
    // the ground box.
    const auto hit = Physics::Raycast({0, -0.2f, -10}, kForward, 20, MaskOf(ghosts));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Object(), &keel);
}

TEST(Contact, ATriggerRidesOnItsBodyAndSensesAhead) {
    // A car's sensing box reaches 10 m ahead from a child; the car's body hears what enters it.
    Rigidbody& car = MakeCrate("Car", {0, 0, 0}, {2, 1, 4});
    SceneObject& volume = car.Object().AddChild("TriggerVolume");
    BoxCollider& sensor = volume.Add<BoxCollider>();
    sensor.SetTrigger(true);
    sensor.SetSize({2, 1, 10});
    sensor.SetCenter({0, 0, 5});
    Recorder& ears = car.Object().Add<Recorder>();
    car.SetUseGravity(false);
    car.SetVelocity({0, 0, 10});
    MakeBlock("Obstacle", {0, 0, 30}, {2, 1, 2});
    // The sensor's front is at 10 + 10t and the obstacle's near face at 29, so they meet at 1.9 s.
    // At 1.7 s the list is still empty, although the sensor overlaps the car's own box: parts of
    // one body do not trigger each other.
    RunSeconds(1.7);
    EXPECT_TRUE(ears.triggerEnters.empty());
    EXPECT_EQ(sensor.AttachedRigidbody().Get(), &car);
    RunSeconds(0.5);
    EXPECT_EQ(ears.triggerEnters, std::vector<std::string>{"Obstacle"});
    EXPECT_GT(ears.triggerStays, 0);
    EXPECT_NEAR(car.Velocity().z, 10, 1e-4f);
    EXPECT_NEAR(sensor.WorldBounds().max.z, car.Object().Position().z + 10, 1e-3f);
}

TEST(Contact, ADisabledColliderLeavesItsTriggerAndStopsBlocking) {
    SceneObject& zone = MakeBlock("Zone", {0, 0, 0}, {10, 10, 10});
    zone.Get<BoxCollider>()->SetTrigger(true);
    Recorder& ears = zone.Add<Recorder>();
    Rigidbody& crate = MakeCrate("Crate", {0, 0, 0});
    crate.SetUseGravity(false);
    RunSeconds(0.5);
    ASSERT_EQ(ears.triggerEnters.size(), 1u);
    crate.Object().SetActive(false);
    RunSeconds(0.5);
    EXPECT_EQ(ears.triggerExits, std::vector<std::string>{"Crate"});
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1).size() == 1);  // The zone alone.
}

}  // namespace
}  // namespace dravelin::test

namespace dravelin::test {
namespace {

// Switches off whatever first touches its object, from inside the report.
class Remover : public Component, public ContactListener {
public:
    void OnContactEnter(const Contact& contact) override {
        // A contact need not have a rigidbody, as with a static box, so it is tested first.
        if (contact.rigidbody) contact.rigidbody->Object().SetActive(false);
    }
};

TEST(Contact, TheWorldSurvivesChangesFromListenersAndBetweenSteps) {
    SceneObject& ground = MakeBlock("Ground", {0, -0.5f, 0}, {40, 1, 40});
    ground.Add<Remover>();
    Rigidbody& car = MakeCrate("Car", {0, 3, 0}, {2, 1, 4});
    SceneObject& volume = car.Object().AddChild("TriggerVolume");
    volume.Add<BoxCollider>().SetTrigger(true);
    RunSeconds(1);
    // The ground switched the car off at its first touch.
    EXPECT_FALSE(car.Object().IsActive());
    // The switched-off car still stands over the origin, but neither its box nor its trigger is
    // hit; the ground is the one left.
    EXPECT_TRUE(Physics::RaycastAll({0, 10, 0}, -kUp, 20).size() == 1);

    // Without this the next landing would switch the car off again.
    ground.Get<Remover>()->Destroy();
    car.Object().SetPosition({5, 2, 5});
    car.Object().SetActive(true);
    for (int frame = 0; frame < 60; ++frame) {
        // Parts change size, come and go, and the body changes kind, while it falls and lands.
        car.Object().Get<BoxCollider>()->SetSize({2, 1, frame % 2 ? 4.0f : 3.0f});
        volume.SetActive(frame % 3 != 0);
        if (frame == 20) car.SetKinematic(true);
        if (frame == 25) car.SetKinematic(false);
        if (frame == 30) car.Object().SetLayer(LayerNamed("Traffic"));
        Physics::OverlapSphere(car.Object().Position(), 3);
        RunFrames(1);
    }
    RunSeconds(2);
    EXPECT_NEAR(car.Object().Position().y, 0.5f, 0.05f);
    // The ground is left out by the mask, so a hit also shows that the layer set in frame 30 took
    // hold.
    const auto hit = Physics::Raycast(car.Object().Position() + Vec3{0, 5, 0}, -kUp, 10, MaskOf(LayerNamed("Traffic")));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->rigidbody.Get(), &car);
    car.Object().Destroy();
    ground.Destroy();
    RunFrames(1);
    EXPECT_TRUE(Physics::OverlapSphere({}, 100).empty());
}

}  // namespace
}  // namespace dravelin::test
