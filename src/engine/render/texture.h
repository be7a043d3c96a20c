#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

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

    // Road surfaces and the like are found by name.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Tiles instead of stretching its edge pixels.
    void SetRepeat(bool repeat);

    // 1 is none. Kept as set, but given to the card only where the quality setting allows it and the renderer is
    // not a software one, which anisotropic filtering slows to a crawl.
    int AnisoLevel() const { return anisoLevel_; }
    void SetAnisoLevel(int level);
    // Gives each texture its level again, after the quality setting changed.
    static void ReapplyAnisotropy();

    // Every texture that exists now.
    static const std::vector<Texture*>& AllLoaded();

    int Width() const { return width_; }
    int Height() const { return height_; }
    Format GetFormat() const { return format_; }
    // The graphics library's name for it, for the drawing code of the engine alone.
    std::uint32_t NativeHandle() const { return handle_; }

private:
    Texture(std::uint32_t handle, int width, int height, Format format);
    void ApplyAnisotropy() const;

    std::uint32_t handle_;
    int width_;
    int height_;
    Format format_;
    std::string name_;
    int anisoLevel_ = 1;
};

}  // namespace dravelin
