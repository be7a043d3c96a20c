/*
 * Builds particle systems and sprites in a scene, steps it by frames or seconds, and then checks
 * either the list of particles or the pixels of a drawn image. Objects placed ahead on the z axis
 * show at the middle of the picture. The pixel checks use wide margins, so they hold the general
 * look and not exact shades.
 */
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

namespace dravelin::test {
namespace {

TEST_F(RenderTest, ParticlesFollowRateBurstsAndLifetime) {
    SceneObject& source = SceneObject::Create("Sparks");
    source.SetPosition({0, 0, 6});
    ParticleSystem& sparks = source.Add<ParticleSystem>();
    sparks.emissionRate = 30;
    sparks.lifetimeSeconds = 0.5f;
    sparks.bursts = {{0, 20}};
    sparks.durationSeconds = 10;
    sparks.speed = 0;

    RunFrames(1);
    EXPECT_EQ(sparks.ParticleCount(), 20) << "the burst at the start, and not yet a whole particle of the rate";
    // Four lifetimes, so the burst of 20 has died out and only the rate counts: 30 a second for
    // 0.5 seconds keeps about 15 alive.
    RunSeconds(2);
    // In steady state: rate times lifetime.
    EXPECT_NEAR(sparks.ParticleCount(), 15, 2);

    const Image image = Draw();
    EXPECT_GT(At(image, 0.5f, 0.5f).r, 0.3f) << "additive white puffs by default";

    // Stop() ends the emission but lets living particles run out their 0.5 seconds, which 0.6
    // outlasts. Stop(true) below removes them at once.
    sparks.Stop();
    RunSeconds(0.6);
    EXPECT_EQ(sparks.ParticleCount(), 0);
    sparks.Emit(3);
    EXPECT_EQ(sparks.ParticleCount(), 3);
    sparks.Stop(true);
    EXPECT_EQ(sparks.ParticleCount(), 0);
}

TEST_F(RenderTest, ParticlesInWorldSpaceStayBehindAMovingSource) {
    SceneObject& exhaust = SceneObject::Create("Exhaust");
    ParticleSystem& world = exhaust.Add<ParticleSystem>();
    SceneObject& carried = SceneObject::Create("Carried");
    ParticleSystem& local = carried.Add<ParticleSystem>();
    for (ParticleSystem* system : {&world, &local}) {
        system->speed = 0;
        system->lifetimeSeconds = 10;
        system->playOnStart = false;
    }
    local.worldSpace = false;
    RunFrames(1);
    world.Emit(1);
    local.Emit(1);
    exhaust.SetPosition({0, 0, 50});
    carried.SetPosition({0, 0, 50});
    RunFrames(1);
    EXPECT_EQ(world.Particles().front().position, (Vec3{0, 0, 0}));
    // A local particle's position is relative to its carrier, so it has to be converted before it
    // can be compared in the world.
    EXPECT_EQ(carried.PointToWorld(local.Particles().front().position), (Vec3{0, 0, 50}));
}

TEST_F(RenderTest, StretchedParticlesStreakAlongTheirMotion) {
    SceneObject& cloud = SceneObject::Create("Rain");
    cloud.SetPosition({0, 0, 6});
    ParticleSystem& rain = cloud.Add<ParticleSystem>();
    rain.playOnStart = false;
    rain.speed = 0;
    rain.startSize = rain.endSize = 0.2f;
    rain.startColor = rain.endColor = kWhite;
    rain.lifetimeSeconds = 10;
    RunFrames(1);
    rain.Emit(1);
    const auto litRows = [this] {
        const Image image = Draw();
        int rows = 0;
        for (int y = 0; y < kHeight; ++y) {
            float brightest = 0;
            // Nine columns around the middle are enough, as the drop falls straight down; the
            // count of lit rows is then its height in pixels.
            for (int x = kWidth / 2 - 4; x <= kWidth / 2 + 4; ++x) brightest = std::max(brightest, image.At(x, y).r);
            rows += brightest > 0.05f;
        }
        return rows;
    };
    // Measured before stretch and gravity are set, so the same particle serves as its own
    // baseline.
    const int still = litRows();
    rain.velocityStretch = 1;
    rain.gravity = 1;
    RunFrames(6);
    EXPECT_GT(litRows(), still * 3) << "a falling drop is drawn as a streak";
}

TEST_F(RenderTest, SpritesFaceTheCamera) {
    SceneObject& sign = SceneObject::Create("Sign");
    sign.SetPosition({0, 0, 5});
    // Turned edge-on: only a billboard still shows its face.
    sign.SetRotation(Quat::Euler(0, 90, 0));
    SpriteRenderer& sprite = sign.Add<SpriteRenderer>();
    sprite.color = {0, 1, 0, 1};
    sprite.size = {2, 2};
    EXPECT_GT(At(Draw(), 0.5f, 0.5f).g, 0.9f);
    sprite.billboard = false;
    // Sampled slightly off centre, where a sprite seen edge-on cannot leave a thin line.
    EXPECT_LT(At(Draw(), 0.52f, 0.5f).g, 0.1f);
}

}  // namespace
}  // namespace dravelin::test
