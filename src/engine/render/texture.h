#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace dravelin {

// An image on the graphics card. Widgets, materials and the video player share this one type.
class Texture {
public:
    enum class Filter { Nearest, Linear, Mipmapped };
    enum class Format { Rgba8, Alpha8 };

    // Rows from the bottom up, tightly packed. Needs the drawing context (a window or an offscreen one).
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const std::uint8_t> pixels,
                                               Format format = Format::Rgba8, Filter filter = Filter::Linear);
    // An image with nothing in it yet, for RenderTarget or for UpdatePixels.
    static std::shared_ptr<Texture> Empty(int width, int height, Format format = Format::Rgba8,
                                          Filter filter = Filter::Linear);
    ~Texture();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Replaces a rectangle of it, rows from the bottom up.
    void UpdatePixels(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Format GetFormat() const { return format_; }
    // The graphics library's name for it, for the drawing code of the engine alone.
    std::uint32_t NativeHandle() const { return handle_; }

private:
    Texture(std::uint32_t handle, int width, int height, Format format)
        : handle_(handle), width_(width), height_(height), format_(format) {}

    std::uint32_t handle_;
    int width_;
    int height_;
    Format format_;
};

}  // namespace dravelin
