#pragma once

namespace dravelin {

class Camera;
struct QualityPreset;

// Depth from the sun over a square around the nearer part of the view, its centre held to whole texels so that the
// shadows do not crawl as the camera moves.
void DrawShadowMap(const Camera& camera, const QualityPreset& preset);

}  // namespace dravelin
