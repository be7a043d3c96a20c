#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace dravelin::test {
namespace {

// Along +z from the origin: a trigger, then boxes on two layers.
class Queries : public testing::Test {
protected:
    void SetUp() override {
        traffic = LayerNamed("Traffic");
        SceneObject& sensor = MakeBlock("Sensor", {0, 0, 5}, {2, 2, 2});
        sensor.Get<BoxCollider>()->SetTrigger(true);
        MakeBlock("Near", {0, 0, 10}, {2, 2, 2});
        MakeBlock("Far", {0, 0, 20}, {2, 2, 2}, traffic);
        // Scaled: it reaches 2 m to each side of x = -4.
        MakeBlock("Wide", {-4, 0, 10}, {1, 1, 1}).SetLocalScale({4, 4, 4});
    }

    int traffic = 0;
};

std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.collider->Object().Name());
    return names;
}

std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    for (const Ref<Collider>& collider : colliders) names.push_back(collider->Object().Name());
    return names;
}

TEST_F(Queries, RaycastFindsTheNearestByMaskAndTriggerChoice) {
    const auto first = Physics::Raycast({}, kForward);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->collider->Object().Name(), "Sensor");
    EXPECT_TRUE(first->collider->IsTrigger());
    EXPECT_NEAR(first->distance, 4, 1e-3f);
    EXPECT_NEAR(first->point.z, 4, 1e-3f);
    EXPECT_NEAR(first->normal.z, -1, 1e-3f);

    EXPECT_EQ(Physics::Raycast({}, kForward, kUnlimited, kAllLayers, Triggers::Ignore)->collider->Object().Name(),
              "Near");
    EXPECT_EQ(Physics::Raycast({}, kForward, kUnlimited, MaskOf(traffic))->collider->Object().Name(), "Far");
    EXPECT_FALSE(Physics::Raycast({}, kForward, 3.5f));
    EXPECT_FALSE(Physics::Raycast({}, {}, 100));
    EXPECT_EQ(Names(Physics::RaycastAll({}, kForward, 100)), (std::vector<std::string>{"Sensor", "Near", "Far"}));
    EXPECT_EQ(Names(Physics::RaycastAll({}, kForward, 100, ~MaskOf(traffic), Triggers::Ignore)),
              std::vector<std::string>{"Near"});
    // The object's scale counts.
    EXPECT_EQ(Physics::Raycast({-5.5f, 0, 0}, kForward)->collider->Object().Name(), "Wide");
}

TEST_F(Queries, CastsSweepTheirVolume) {
    // A ray 1.5 m to the side misses the 2 m boxes; a ball of 1 m does not.
    EXPECT_TRUE(Physics::RaycastAll({1.5f, 0, 0}, kForward, 100).empty());
    const auto ball = Physics::SphereCast({1.5f, 0, 0}, 1, kForward, 100, kAllLayers, Triggers::Ignore);
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->collider->Object().Name(), "Near");
    EXPECT_NEAR(ball->distance, 8.1f, 0.1f);
    EXPECT_EQ(Names(Physics::SphereCastAll({1.5f, 0, 0}, 1, kForward, 100)),
              (std::vector<std::string>{"Sensor", "Near", "Far"}));
    EXPECT_EQ(Names(Physics::BoxCastAll({0, 0, 30}, {0.5f, 0.5f, 0.5f}, -kForward, Quat{}, 100, MaskOf(traffic))),
              std::vector<std::string>{"Far"});
    // Long along z it passes beside the boxes; turned by 45 degrees it reaches them.
    const Vec3 halfExtents{0.1f, 0.5f, 1.5f};
    EXPECT_FALSE(Physics::BoxCast({2, 0, 0}, halfExtents, kForward, Quat{}, 100, kAllLayers, Triggers::Ignore));
    const auto turned =
        Physics::BoxCast({2, 0, 0}, halfExtents, kForward, Quat::Euler(0, 45, 0), 100, kAllLayers, Triggers::Ignore);
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->collider->Object().Name(), "Near");
}

TEST_F(Queries, CastsFromInsideListWhatTheyStartIn) {
    // The ball and the box start inside the sensor and touch the near box a little further on.
    const Vec3 start{0, 0, 6.5f};
    EXPECT_EQ(Physics::SphereCast(start, 1, kForward, 100)->collider->Object().Name(), "Near");
    EXPECT_EQ(Physics::BoxCast(start, {1, 1, 1}, kForward)->collider->Object().Name(), "Near");
    for (const auto& hits : {Physics::SphereCastAll(start, 1, kForward, 100),
                             Physics::BoxCastAll(start, {1, 1, 1}, kForward, Quat{}, 100)}) {
        EXPECT_EQ(Names(hits), (std::vector<std::string>{"Sensor", "Near", "Far"}));
        ASSERT_EQ(hits.size(), 3u);
        EXPECT_EQ(hits[0].distance, 0);
        EXPECT_EQ(hits[0].normal, -kForward);
        EXPECT_NEAR(hits[1].distance, 1.5f, 0.02f);
    }
}

TEST_F(Queries, OverlapsListWhatTheyTouch) {
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 7.5f}, 2)), (std::vector<std::string>{"Sensor", "Near"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 7.5f}, 2, kAllLayers, Triggers::Ignore)),
              std::vector<std::string>{"Near"});
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 7.5f}, 0.4f).empty());
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 15}, {1, 1, 8}, Quat{}, kAllLayers, Triggers::Ignore)),
              (std::vector<std::string>{"Near", "Far"}));
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 15}, {1, 1, 8}, Quat{}, MaskOf(traffic))),
              std::vector<std::string>{"Far"});
    // Lying across, the long box misses both.
    EXPECT_TRUE(Physics::OverlapBox({0, 0, 15}, {1, 1, 3.9f}, Quat::Euler(0, 90, 0), kAllLayers).empty());
}

TEST_F(Queries, TurnedBoxesOfABodyAreMetWhereTheyLie) {
    // The box lies on a child of a held body, turned across the ray's way.
    SceneObject& slab = SceneObject::Create("Slab");
    slab.SetPosition({0, 5, 0});
    slab.SetRotation(Quat::Euler(0, 90, 0));
    BoxCollider& deck = slab.AddChild("Deck", {0, 0.5f, 0}).Add<BoxCollider>();
    deck.SetSize({2, 1, 4});
    slab.Add<Rigidbody>().SetKinematic(true);

    const Bounds bounds = deck.WorldBounds();
    EXPECT_NEAR(bounds.Size().x, 4, 1e-4f);
    EXPECT_NEAR(bounds.Size().z, 2, 1e-4f);
    EXPECT_NEAR(bounds.Center().y, 5.5f, 1e-4f);

    const auto hit = Physics::Raycast({1.5f, 5.5f, -10}, kForward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), &deck);
    EXPECT_EQ(&hit->rigidbody->Object(), &slab);
    EXPECT_NEAR(hit->distance, 9, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({2.5f, 5.5f, -10}, kForward));
    // From inside, a ray meets nothing of the box around it.
    EXPECT_FALSE(Physics::Raycast({0, 5.5f, 0}, kForward, 0.9f));
}

TEST_F(Queries, FollowEveryChangeMadeBetweenThem) {
    // A box below an object without a collider, and a held body with a solid part and a sensor on it.
    SceneObject& post = SceneObject::Create("Post");
    post.AddChild("Pin", {0, 10, 10}).Add<BoxCollider>();
    SceneObject& car = SceneObject::Create("Car");
    car.SetPosition({10, 10, 0});
    car.Add<BoxCollider>();
    car.AddChild("Bumper", {0, 0, 2}).Add<BoxCollider>();
    SceneObject& eye = car.AddChild("Eye", {0, 0, 5});
    eye.Add<BoxCollider>().SetTrigger(true);
    Rigidbody& body = car.Add<Rigidbody>();
    body.SetKinematic(true);
    const auto nameAt = [](Vec3 from, LayerMask mask = kAllLayers) {
        const auto hit = Physics::Raycast(from, kForward, 100, mask);
        return hit ? hit->collider->Object().Name() : "";
    };
    EXPECT_EQ(nameAt({0, 10, 0}), "Pin");
    EXPECT_EQ(nameAt({10, 10, 1.2f}), "Bumper");

    post.SetPosition({3, 0, 0});  // Through an ancestor that the simulation knows nothing of.
    EXPECT_EQ(nameAt({0, 10, 0}), "");
    EXPECT_EQ(nameAt({3, 10, 0}), "Pin");
    EXPECT_EQ(nameAt({3, 10, 0}, MaskOf(traffic)), "");
    post.Child(0).SetLayer(traffic);
    EXPECT_EQ(nameAt({3, 10, 0}, MaskOf(traffic)), "Pin");
    post.Child(0).SetLocalScale({8, 1, 1});
    EXPECT_EQ(nameAt({6.5f, 10, 0}), "Pin");

    car.FindChild("Bumper")->SetLocalPosition({0, 0, 3});
    EXPECT_EQ(nameAt({10, 10, 1.2f}), "Bumper");
    EXPECT_NEAR(Physics::Raycast({10, 10, 1.2f}, kForward)->distance, 1.3f, 1e-3f);
    body.MovePosition({20, 10, 0});  // The sensor rides along though no transform has changed yet.
    EXPECT_EQ(Names(Physics::OverlapSphere({20, 10, 5}, 0.1f)), std::vector<std::string>{"Eye"});
    EXPECT_TRUE(Physics::OverlapSphere({10, 10, 5}, 0.1f).empty());
}

}  // namespace
}  // namespace dravelin::test
