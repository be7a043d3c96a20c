/*
 * Registers a shower template whose particle system points downwards, and keeps the shower placed
 * above and ahead of the main camera. The component sets only the position, so the downward turn
 * given by the template stays. Without a main camera the shower stays where it is.
 */
#include "content/world/rain.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

namespace dravelin::world {

namespace {

constexpr float kDropsPerSecond = 1400;
constexpr float kFallSpeed = 17;  // m/s
constexpr float kSpread = 16;     // m round the middle of the shower

}  // namespace

void RainAboveCamera::OnUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 eye = camera->Object().Position();
    Object().SetPosition({eye.x, eye.y + kAbove, eye.z + kAhead});
}

void RegisterRain() {
    Template::Register("Rain", [](SceneObject& root) {
        root.SetRotation(Quat::Euler(90, 0, 0));  // Forward points down.
        ParticleSystem& rain = root.Add<ParticleSystem>();
        rain.emissionRate = kDropsPerSecond;
        rain.lifetimeSeconds = 1;
        rain.lifetimeVariation = 0.2f;
        rain.speed = kFallSpeed;
        rain.speedVariation = 0.15f;
        rain.coneAngle = 6;
        rain.shapeRadius = kSpread;
        rain.gravity = 1;
        rain.velocityStretch = 0.035f;
        rain.startSize = rain.endSize = 0.035f;
        rain.startColor = Color{0.75f, 0.8f, 0.88f, 0.45f};
        rain.endColor = Color{0.75f, 0.8f, 0.88f, 0.3f};
        rain.worldSpace = false;
        // 1400 drops a second, each living about one second, keep some 1400 in the air, so the cap
        // leaves room. Raising the rate or the lifetime means raising this too.
        rain.maxParticles = 2200;
        root.Add<RainAboveCamera>();
    });
}

}  // namespace dravelin::world
