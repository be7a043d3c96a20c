#pragma once

#include <cstdint>

#include "engine/render/renderer.h"

namespace dravelin {

class Camera;

// Where a camera's picture goes.
struct PassTarget {
    std::uint32_t framebuffer = 0;
    int width = 1;
    int height = 1;
};

// The drawing of one camera's view: culling, sun shadows, opaque things, sky, then transparent things, particles and
// sprites from far to near.
void InitializeScenePass();
void ShutdownScenePass();
void DrawCameraView(Camera& camera, const PassTarget& target, RenderStats& stats);
// Draws each program under each blend state once into a small target, so that drivers that build code per state
// have built it before play.
void WarmUpScenePass();

}  // namespace dravelin
