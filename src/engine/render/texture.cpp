#include "engine/render/texture.h"

#include <GLES3/gl3.h>

namespace dravelin {
namespace {

struct GlFormat {
    GLint internal;
    GLenum layout;
    int bytesPerPixel;
};

GlFormat FormatOf(Texture::Format format) {
    return format == Texture::Format::Alpha8 ? GlFormat{GL_R8, GL_RED, 1} : GlFormat{GL_RGBA8, GL_RGBA, 4};
}

GLuint MakeTexture(int width, int height, Texture::Format format, Texture::Filter filter, const void* pixels) {
    const GlFormat gl = FormatOf(format);
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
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

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const std::uint8_t> pixels, Format format,
                                             Filter filter) {
    const GLuint handle = MakeTexture(width, height, format, filter, pixels.data());
    return std::shared_ptr<Texture>(new Texture(handle, width, height, format));
}

std::shared_ptr<Texture> Texture::Empty(int width, int height, Format format, Filter filter) {
    const GLuint handle = MakeTexture(width, height, format, filter, nullptr);
    return std::shared_ptr<Texture>(new Texture(handle, width, height, format));
}

Texture::~Texture() {
    const GLuint handle = handle_;
    glDeleteTextures(1, &handle);
}

void Texture::UpdatePixels(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, FormatOf(format_).layout, GL_UNSIGNED_BYTE, pixels.data());
}

}  // namespace dravelin
