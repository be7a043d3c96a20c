/*
 * Builds the explosion as a template: three one-off particle bursts, a point light and a
 * positioned sound under one root object. RegisterExplosion stores the builder under the
 * template's name, so it has to run before an explosion is made from it. Each explosion then looks
 * after itself, as a component on the root dims the light and has the whole object destroyed.
 */
#include "content/world/explosion.h"

#include "content/sound/sound_names.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace dravelin {
namespace {

// Long enough for the last of the smoke to fade.
constexpr float kLifeSeconds = 4.5f;
constexpr float kFlashSeconds = 0.6f;
constexpr float kFlashIntensity = 9;
constexpr float kFlashRange = 28;  // m
constexpr Color kFire = Color::Hex(0xFFB347);
constexpr Color kEmber = Color::Hex(0xE0401A);
constexpr Color kSmoke = Color::Hex(0x3A3D42);

// Dims the flash over its first moments, then takes the whole effect away.
class ExplosionLife : public Component {
public:
    // Set by BuildExplosion; the light sits on a child object, not on the one that carries this
    // component.
    Ref<Light> flash;

private:
    void OnStart() override {
        born_ = Time::Now();
        // Destroys the root, which holds the bursts, the light and the sound, so nothing else has
        // to clean up.
        Object().DestroyAfter(kLifeSeconds);
    }
    void OnUpdate() override {
        if (!flash) return;
        // Subtracted as doubles and only then narrowed, so the age stays precise however long the
        // clock has run.
        const float age = static_cast<float>(Time::Now() - born_);
        flash->intensity = kFlashIntensity * (1 - SmoothStep(0, kFlashSeconds, age));
    }

    double born_ = 0;
};

// Made on the first call and then shared, so further explosions do not each create a material.
std::shared_ptr<Material> SmokeMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto made = Material::Make("Particles", "Explosion Smoke");
        made->SetBlend(BlendMode::Transparent);
        return made;
    }();
    return material;
}

// With no looping and no steady emission, the burst is the only source of particles. shape runs
// last, so it can override what is set here. It is a plain function pointer, so the lambdas passed
// in cannot capture anything.
void AddBurst(SceneObject& root, const char* name, int count, void (*shape)(ParticleSystem&)) {
    ParticleSystem& particles = root.AddChild(name).Add<ParticleSystem>();
    particles.looping = false;
    particles.emissionRate = 0;
    particles.bursts = {{0, count}};
    particles.coneAngle = 180;
    shape(particles);
}

void BuildExplosion(SceneObject& root) {
    AddBurst(root, "Fireball", 60, [](ParticleSystem& fire) {
        fire.lifetimeSeconds = 0.9f;
        fire.lifetimeVariation = 0.3f;
        fire.speed = 7;
        fire.speedVariation = 0.5f;
        fire.shapeRadius = 1.2f;
        fire.drag = 2.5f;
        fire.startSize = 2.2f;
        fire.endSize = 4.5f;
        fire.startColor = kFire;
        // The end colours have an alpha of 0, so particles fade away instead of popping out when
        // their life ends.
        fire.endColor = kEmber.WithAlpha(0);
    });
    AddBurst(root, "Sparks", 80, [](ParticleSystem& sparks) {
        sparks.lifetimeSeconds = 0.8f;
        sparks.lifetimeVariation = 0.5f;
        sparks.speed = 22;
        sparks.speedVariation = 0.6f;
        sparks.gravity = 1;
        sparks.velocityStretch = 0.04f;
        sparks.startSize = 0.12f;
        sparks.endSize = 0.05f;
        sparks.startColor = Color::Hex(0xFFE7A0);
        sparks.endColor = kFire.WithAlpha(0);
    });
    AddBurst(root, "Smoke", 40, [](ParticleSystem& smoke) {
        smoke.lifetimeSeconds = 3.5f;
        smoke.lifetimeVariation = 0.3f;
        smoke.speed = 3;
        smoke.speedVariation = 0.5f;
        smoke.shapeRadius = 1.5f;
        smoke.gravity = -0.08f;  // Hot smoke rises.
        smoke.drag = 0.6f;
        smoke.startSize = 2.5f;
        smoke.endSize = 8;
        smoke.startColor = kSmoke.WithAlpha(0.85f);
        smoke.endColor = kSmoke.WithAlpha(0);
        smoke.material = SmokeMaterial();
    });

    SceneObject& glow = root.AddChild("Flash", {0, 1.5f, 0});
    Light& flash = glow.Add<Light>();
    flash.type = LightType::Point;
    flash.color = kFire;
    // The same value that OnUpdate starts dimming from, so the light does not jump at its first
    // update.
    flash.intensity = kFlashIntensity;
    flash.range = kFlashRange;

    AudioSource& bang = root.Add<AudioSource>();
    bang.SetClip(Resources::Load<const AudioClip>(SoundNames::kExplosion));
    bang.spatialBlend = 1;
    bang.minDistance = 8;
    bang.maxDistance = 250;
    bang.playOnEnable = true;

    // Added once the light exists, as the component needs a reference to it.
    root.Add<ExplosionLife>().flash = flash;
}

}  // namespace

void RegisterExplosion() {
    Template::Register(std::string(kExplosionTemplate), BuildExplosion);
}

}  // namespace dravelin
