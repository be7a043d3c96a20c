/*
 * Renders a camera once into an offscreen target and returns the colour texture.
 */
#include "content/screens/showroom/photograph.h"

#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"

namespace dravelin::screens {

constexpr int kSamples = 4;

bool CanPhotograph() {
    return Renderer::IsInitialized();
}

std::shared_ptr<Texture> Photograph(Camera& camera, int width, int height) {
    camera.target = RenderTarget::Make(width, height, kSamples);
    camera.Render();
    std::shared_ptr<Texture> picture = camera.target->ColorTexture();
    // The texture is taken before this line, which returns the camera to having no target.
    camera.target = nullptr;
    return picture;
}

}  // namespace dravelin::screens
