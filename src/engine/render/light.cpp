/*
 * Keeps a light listed in DrawRegistry::lights while it is enabled.
 */
#include "engine/render/light.h"

#include "engine/render/draw_registry.h"

namespace dravelin {

void Light::OnEnable() {
    DrawRegistry::lights.Add(this);
}

void Light::OnDisable() {
    DrawRegistry::lights.Remove(this);
}

}  // namespace dravelin
