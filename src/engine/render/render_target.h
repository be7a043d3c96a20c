#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/image.h"

namespace dravelin {

class Texture;

// A picture that cameras draw into instead of the window, such as a tile's picture of a car. Widgets and materials
// show its colour texture.
class RenderTarget {
public:
    // Samples above 0 draw multisampled and resolve into the texture after each camera.
    static std::shared_ptr<RenderTarget> Make(int width, int height, int samples = 0);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Samples() const { return samples_; }
    const std::shared_ptr<Texture>& ColorTexture() const { return color_; }

    Image ReadPixels() const;

    // For the drawing code: where to draw, and the step that makes the texture hold the picture.
    std::uint32_t DrawFramebuffer() const { return samples_ > 0 ? multisampled_ : framebuffer_; }
    void Resolve() const;

private:
    RenderTarget() = default;

    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
    std::shared_ptr<Texture> color_;
    std::uint32_t framebuffer_ = 0;
    std::uint32_t depth_ = 0;
    std::uint32_t multisampled_ = 0;
    std::uint32_t multisampledColor_ = 0;
    std::uint32_t multisampledDepth_ = 0;
};

}  // namespace dravelin
