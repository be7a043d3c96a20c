#pragma once

namespace dravelin {

class Camera;

// Column-major, as the card reads it.
struct Matrix4 {
    float m[16];
};

// The camera's view and projection: y up, looking along +z, depth from -1 at the near clip to 1 at the far one.
Matrix4 ViewProjectionOf(const Camera& camera, float aspect);
// Width and height of the picture that the camera draws: its target's, else the window's.
void PictureSizeOf(const Camera& camera, int& width, int& height);
// Draws one camera into its target now; the renderer's side of Camera::Render.
void RenderCameraNow(Camera& camera);

}  // namespace dravelin
