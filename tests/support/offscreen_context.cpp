/*
 * Gives tests an OpenGL ES 3.0 target without a visible window, to draw into, read back and save
 * as a PNG. One hidden window and its context are made on first use and shared by the whole
 * process, while each object owns a framebuffer and colour buffer of its own size. Clearing and
 * reading therefore bind the object's own framebuffer first.
 */
#include "support/offscreen_context.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace dravelin::test {

namespace {

void MakeContextOnce() {
    static bool made = false;
    if (made) return;
    made = true;
    // The last argument keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The window's size does not limit the drawing, which goes to the framebuffers.
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) throw std::runtime_error(SDL_GetError());
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) throw std::runtime_error(SDL_GetError());
    SDL_GL_MakeCurrent(window, context);
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height) : width_(width), height_(height) {
    MakeContextOnce();

    GLuint framebuffer = 0, colour = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    framebuffer_ = framebuffer;
    colour_ = colour;
    // New storage has undefined contents, so it starts out black.
    Clear(kBlack);
}

OffscreenContext::~OffscreenContext() {
    const GLuint framebuffer = framebuffer_, colour = colour_;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colour);
}

void OffscreenContext::Clear(Color color) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<std::uint8_t> OffscreenContext::ReadPixels() const {
    // Four bytes a pixel, multiplied as size_t to avoid int overflow: 64 x 32 pixels take 8192
    // bytes.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * height_ * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Counts y from the bottom row, as OpenGL does, and scales each byte to 0 to 1, so 255 becomes
// 1.0.
Color OffscreenContext::PixelAt(int x, int y) const {
    std::uint8_t pixel[4] = {};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

bool OffscreenContext::WritePng(const std::string& path) const {
    const std::vector<std::uint8_t> pixels = ReadPixels();
    // PNG rows go from the top down.
    stbi_flip_vertically_on_write(1);
    return stbi_write_png(path.c_str(), width_, height_, 4, pixels.data(), width_ * 4) != 0;
}

}  // namespace dravelin::test
