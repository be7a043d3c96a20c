/*
 * Creates, fills and frees OpenGL textures, and keeps a list of the live ones. Both factories go
 * through MakeTexture and hand the new handle to the constructor, which enters the object in the
 * list; the destructor takes it out. That list lets a changed quality setting reach each texture
 * through ReapplyAnisotropy. The calls that alter a texture bind it to the active texture unit and
 * leave it bound there.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/host/window.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"

namespace dravelin {
namespace {

struct GlFormat {
    GLint internal;
    GLenum layout;
    int bytesPerPixel;
};

// Alpha8 is stored in the red channel, so a shader finds its value in r and not in a.
GlFormat FormatOf(Texture::Format format) {
    return format == Texture::Format::Alpha8 ? GlFormat{GL_R8, GL_RED, 1} : GlFormat{GL_RGBA8, GL_RGBA, 4};
}

// Not in the core profile of OpenGL ES 3.0, but offered by nearly every driver.
constexpr GLenum kMaxAnisotropy = 0x84FE;

// Never destroyed: a texture that a static holds may be dropped as the program ends, after this list would have gone.
std::vector<Texture*>& Registry() {
    static auto* all = new std::vector<Texture*>;
    return *all;
}

GLuint MakeTexture(int width, int height, Texture::Format format, Texture::Filter filter, const void* pixels) {
    const GlFormat gl = FormatOf(format);
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    // Rows are tightly packed, while OpenGL by default expects each to start on a multiple of 4
    // bytes: an Alpha8 image 3 wide has rows of 3 bytes and would be read askew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, gl.internal, width, height, 0, gl.layout, GL_UNSIGNED_BYTE, pixels);
    const bool mipmapped = filter == Texture::Filter::Mipmapped;
    const GLint magnify = filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint minify = mipmapped ? GL_LINEAR_MIPMAP_LINEAR : magnify;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (mipmapped && pixels) glGenerateMipmap(GL_TEXTURE_2D);
    return handle;
}

}  // namespace

// The span must hold width * height * bytes per pixel: 4 x 2 in Rgba8 takes 32 bytes.
std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const std::uint8_t> pixels, Format format,
                                             Filter filter) {
    const GLuint handle = MakeTexture(width, height, format, filter, pixels.data());
    // The constructor is private, which std::make_shared could not reach.
    return std::shared_ptr<Texture>(new Texture(handle, width, height, format));
}

std::shared_ptr<Texture> Texture::Empty(int width, int height, Format format, Filter filter) {
    const GLuint handle = MakeTexture(width, height, format, filter, nullptr);
    return std::shared_ptr<Texture>(new Texture(handle, width, height, format));
}

Texture::Texture(std::uint32_t handle, int width, int height, Format format)
    : handle_(handle), width_(width), height_(height), format_(format) {
    Registry().push_back(this);
}

Texture::~Texture() {
    std::erase(Registry(), this);
    const GLuint handle = handle_;
    // With no current window the OpenGL call is skipped, so a texture may outlive the window.
    if (Window::Current()) glDeleteTextures(1, &handle);
}

// This is the live list itself: creating or dropping a texture while walking it invalidates
// iterators.
const std::vector<Texture*>& Texture::AllLoaded() {
    return Registry();
}

void Texture::SetRepeat(bool repeat) {
    glBindTexture(GL_TEXTURE_2D, handle_);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::SetAnisoLevel(int level) {
    anisoLevel_ = std::max(level, 1);
    ApplyAnisotropy();
}

void Texture::ApplyAnisotropy() const {
    if (!Renderer::SupportsAnisotropicFiltering()) return;
    // The setting changes only this local copy, so anisoLevel_ survives: a texture set to 4 gets 1
    // under Disabled, and 4 again once PerTexture returns.
    int level = anisoLevel_;
    switch (Quality::AnisotropicFiltering()) {
        case Quality::Anisotropic::Disabled:
            level = 1;
            break;
        case Quality::Anisotropic::ForceEnable:
            level = std::max(level, Quality::kForcedAnisoLevel);
            break;
        case Quality::Anisotropic::PerTexture:
            break;
    }
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, static_cast<float>(level));
}

void Texture::ReapplyAnisotropy() {
    for (const Texture* texture : Registry()) texture->ApplyAnisotropy();
}

void Texture::UpdatePixels(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The rectangle must lie inside the image, and its pixels must be in the format the texture
    // was made with.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, FormatOf(format_).layout, GL_UNSIGNED_BYTE, pixels.data());
}

}  // namespace dravelin
