#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace dravelin {

class Material;

struct ParticleBurst {
    float timeSeconds = 0;  // Into each cycle.
    int count = 10;
};

// Particles leave their object in a cone around its forward axis and are drawn as quads that face the camera.
// Everything over a particle's life runs from its start value to its end value.
class ParticleSystem : public Component {
public:
    bool playOnStart = true;
    bool looping = true;
    float durationSeconds = 5;  // One cycle of the bursts.
    float emissionRate = 10;    // Particles a second.
    std::vector<ParticleBurst> bursts;
    float lifetimeSeconds = 1;
    float lifetimeVariation = 0;  // Share of the lifetime, taken at random either way.
    float speed = 5;              // Metres a second at birth.
    float speedVariation = 0;
    float coneAngle = 25;   // Degrees from the forward axis.
    float shapeRadius = 0;  // Metres: particles start within a sphere of this radius.
    float gravity = 0;      // 1 falls as things do.
    float drag = 0;         // Share of the speed lost a second.
    // Above 0, each quad is drawn long along its motion, that many seconds of travel long: rain, sparks, spray.
    float velocityStretch = 0;
    float startSize = 0.3f;  // Metres across.
    float endSize = 0.3f;
    Color startColor = kWhite;
    Color endColor = kWhite.WithAlpha(0);
    // In world space particles stay where they were born as the object moves on; in local space they move with it.
    bool worldSpace = true;
    int maxParticles = 500;
    // Shader "Particles"; its blend decides how they mix. Null: soft white additive puffs.
    std::shared_ptr<Material> material;

    void Play();
    // Ends the emission; with `clear` the living particles go too.
    void Stop(bool clear = false);
    bool IsPlaying() const { return playing_; }
    // At once, whether playing or not.
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // The whole world moved by that much: particles in world space move along, as their object did.
    void Shift(Vec3 offset);

    struct Particle {
        Vec3 position;  // World or local, as the system's space.
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
    };
    const std::vector<Particle>& Particles() const { return particles_; }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void Advance(float seconds);

    std::vector<Particle> particles_;
    Random random_{0x9E3779B97F4A7C15ull};
    float cycleTime_ = 0;
    float emissionDebt_ = 0;
    bool playing_ = false;
};

}  // namespace dravelin
