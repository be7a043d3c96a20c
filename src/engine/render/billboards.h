#pragma once

namespace dravelin {

class ParticleSystem;
class SpriteRenderer;

// Quads that face the camera, gathered on the processor and drawn in one call.
void DrawParticles(ParticleSystem& system);
void DrawSprite(SpriteRenderer& sprite);

}  // namespace dravelin
