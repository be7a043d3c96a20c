/*
 * Sets off one explosion from its template and follows it through time: particles and a bright
 * light at first, the light nearly out after a second, and the whole object gone a few seconds
 * later.
 */
#include <gmock/gmock.h>

#include "content/world/explosion.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

TEST(Explosion, BurstsFlashesAndClearsItselfAway) {
    RegisterExplosion();
    const auto recipe = Resources::Load<const Template>(kExplosionTemplate);
    ASSERT_NE(recipe, nullptr);
    const Ref<SceneObject> blast = recipe->Instantiate({0, 0, 40}, {});
    RunFrames(2);

    int particles = 0;
    for (const Ref<ParticleSystem>& system : blast->GetAllInChildren<ParticleSystem>()) {
        particles += system->ParticleCount();
    }
    EXPECT_GT(particles, 100);
    const Ref<Light> flash = blast->GetInChildren<Light>();
    ASSERT_TRUE(flash);
    const float bright = flash->intensity;
    RunSeconds(1);
    EXPECT_LT(flash->intensity, bright / 10) << "the flash is over within a second";

    RunSeconds(5);
    // The reference tests false once its object is destroyed, so it can still be asked here.
    EXPECT_FALSE(blast) << "the effect takes itself away";
}

}  // namespace
}  // namespace dravelin::test
