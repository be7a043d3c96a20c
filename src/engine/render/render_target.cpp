/*
 * Makes an off-screen picture that can be drawn into and then shown as a texture. Make builds a
 * framebuffer around the colour texture and, when samples are wanted, a second multisampled one
 * that takes the drawing instead. Resolve copies the second into the first, so it has to run after
 * drawing and before the texture or ReadPixels is used. Make, ReadPixels and a Resolve that copies
 * all leave framebuffer 0 bound, so callers must bind their own again.
 */
#include "engine/render/render_target.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/host/window.h"
#include "engine/render/texture.h"

namespace dravelin {

std::shared_ptr<RenderTarget> RenderTarget::Make(int width, int height, int samples) {
    std::shared_ptr<RenderTarget> target(new RenderTarget);
    // A zero or negative size becomes one pixel, as an empty attachment would leave the
    // framebuffer incomplete.
    target->width_ = std::max(width, 1);
    target->height_ = std::max(height, 1);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // A request above the driver's limit is lowered to it, so Samples() may report less than was
    // asked for.
    target->samples_ = std::clamp(samples, 0, static_cast<int>(maxSamples));
    target->color_ = Texture::Empty(target->width_, target->height_);

    glGenFramebuffers(1, &target->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->color_->NativeHandle(), 0);
    glGenRenderbuffers(1, &target->depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, target->depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target->width_, target->height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target->depth_);

    if (target->samples_ > 0) {
        glGenFramebuffers(1, &target->multisampled_);
        glBindFramebuffer(GL_FRAMEBUFFER, target->multisampled_);
        glGenRenderbuffers(1, &target->multisampledColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, target->multisampledColor_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, target->samples_, GL_RGBA8, target->width_, target->height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target->multisampledColor_);
        glGenRenderbuffers(1, &target->multisampledDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, target->multisampledDepth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, target->samples_, GL_DEPTH24_STENCIL8, target->width_,
                                         target->height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  target->multisampledDepth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return target;
}

// Without a window there is no context to delete from, so the GL calls are skipped. Names still 0,
// as the multisampled ones are in a plain target, are ignored by the delete calls.
RenderTarget::~RenderTarget() {
    if (!Window::Current()) return;
    const GLuint framebuffers[] = {framebuffer_, multisampled_};
    const GLuint renderbuffers[] = {depth_, multisampledColor_, multisampledDepth_};
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(3, renderbuffers);
}

void RenderTarget::Resolve() const {
    if (samples_ == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    // Source and destination rectangles must match when samples are resolved. Just the colour is
    // copied; the depth stays behind in the multisampled buffer.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads the resolved framebuffer, not the multisampled one. Rows come bottom first, as GL delivers
// them.
Image RenderTarget::ReadPixels() const {
    // Widening the first factor keeps the whole product out of int arithmetic.
    Image image{width_, height_, std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height_ * 4)};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

}  // namespace dravelin
