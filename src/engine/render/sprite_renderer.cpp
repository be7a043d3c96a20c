/*
 * Keeps a sprite in the draw registry's list while it is enabled.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_registry.h"

namespace dravelin {

void SpriteRenderer::OnEnable() {
    DrawRegistry::sprites.Add(this);
}

void SpriteRenderer::OnDisable() {
    DrawRegistry::sprites.Remove(this);
}

}  // namespace dravelin
