/*
 * Simulates a particle effect on the CPU and keeps its living particles for drawing. Enabling adds
 * the system to a draw registry and disabling takes it out. OnUpdate passes the frame's time to
 * Advance, which ages, moves and removes particles first and then, while playing, emits through
 * the same Emit that callers may use directly. Stopping ends only the emission: particles already
 * alive go on until their lifetimes run out, unless they are cleared.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/draw_registry.h"
#include "engine/render/quality.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

constexpr float kGravity = 9.81f;
// Each system gets its own sequence, so effects never draw from the rules' generator.
std::uint64_t nextSeed = 1;

}  // namespace

void ParticleSystem::OnStart() {
    // The counter differs for each start, and the large odd factor spreads neighbouring counts
    // into seeds far apart.
    random_ = Random(nextSeed++ * 0x9E3779B97F4A7C15ull);
    if (playOnStart) Play();
}

void ParticleSystem::Shift(Vec3 offset) {
    // Local positions are relative to the object, so they move with it already.
    if (!worldSpace) return;
    for (Particle& particle : particles_) particle.position = particle.position + offset;
}

void ParticleSystem::OnEnable() {
    DrawRegistry::particleSystems.Add(this);
}

void ParticleSystem::OnDisable() {
    DrawRegistry::particleSystems.Remove(this);
}

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0;
    emissionDebt_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const SceneObject& object = Object();
    // The cap is tested before each birth: with 498 of 500 alive, Emit(10) adds 2 and drops the
    // other 8.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // A direction within the cone: a random turn about the axis, a random tilt away from it.
        const float tilt = std::sqrt(random_.Value()) * coneAngle * kRadiansPerDegree;
        const float around = random_.Value() * 2 * kPi;
        const Vec3 local{std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around), std::cos(tilt)};
        Vec3 offset;
        if (shapeRadius > 0) {
            offset =
                Vec3{random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f)} * shapeRadius;
        }
        Particle particle;
        const float birthSpeed = speed * (1 + random_.Range(-speedVariation, speedVariation));
        if (worldSpace) {
            particle.position = object.PointToWorld(offset);
            particle.velocity = object.DirectionToWorld(local) * birthSpeed;
        } else {
            particle.position = offset;
            particle.velocity = local * birthSpeed;
        }
        particle.lifetime =
            std::max(0.01f, lifetimeSeconds * (1 + random_.Range(-lifetimeVariation, lifetimeVariation)));
        particles_.push_back(particle);
    }
}

void ParticleSystem::OnUpdate() {
    Advance(Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0) return;
    // Gravity points down in the world, so for local particles it is turned into the object's own
    // axes.
    const Vec3 fall =
        worldSpace ? Vec3{0, -kGravity * gravity, 0} : Object().DirectionToLocal({0, -kGravity * gravity, 0});
    // Without the floor, a drag of 4 over a step of 0.5 s would give -1 and throw particles
    // backwards.
    const float keep = std::max(0.0f, 1 - drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + fall * seconds) * keep;
        particle.position += particle.velocity * seconds;
    }
    // The dead go before the emission below, so that their places under maxParticles are free for
    // new ones.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!playing_) return;
    const float density = Quality::Current().particleDensity;
    const float before = cycleTime_;
    cycleTime_ += seconds;
    for (const ParticleBurst& burst : bursts) {
        // The window takes its start and leaves out its end, so a burst on the border of two steps
        // fires once, and one at 0 fires in a cycle's first step.
        if (burst.timeSeconds >= before && burst.timeSeconds < cycleTime_) {
            // Rounded, and at least one, so that a low density never loses a burst: 10 at a
            // density of 0.25 gives 3.
            Emit(std::max(1, static_cast<int>(static_cast<float>(burst.count) * density + 0.5f)));
        }
    }
    emissionDebt_ += emissionRate * density * seconds;
    const int due = static_cast<int>(emissionDebt_);
    // The fraction is carried over: 10 a second at 60 steps a second adds about 0.17 a step, thus
    // a particle roughly every sixth step.
    emissionDebt_ -= static_cast<float>(due);
    Emit(due);
    if (cycleTime_ >= durationSeconds) {
        if (looping) {
            // Exactly 0, not the overshoot, or a burst at 0 would fall before the next window.
            cycleTime_ = 0;
        } else {
            playing_ = false;
        }
    }
}

}  // namespace dravelin
