#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace dravelin::test {

// A hidden window with a GLES 3 context and a framebuffer of that size bound, for tests that draw. No display is
// needed: it asks SDL for its offscreen driver unless another was chosen.
class OffscreenContext {
public:
    OffscreenContext(int width, int height);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Binds the framebuffer, sets the viewport and fills it.
    void Clear(Color color);
    // RGBA, rows from the bottom up.
    std::vector<std::uint8_t> ReadPixels() const;
    // x from the left, y from the bottom.
    Color PixelAt(int x, int y) const;
    bool WritePng(const std::string& path) const;

private:
    int width_, height_;
    void* window_ = nullptr;
    void* context_ = nullptr;
    std::uint32_t framebuffer_ = 0, colour_ = 0;
};

}  // namespace dravelin::test
