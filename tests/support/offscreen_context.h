#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace dravelin::test {

// A framebuffer of that size bound in a GLES 3 context, for tests that draw. No display is needed: it asks SDL for its
// offscreen driver unless another was chosen. The context itself is made once a process and kept, since what was
// drawn with it (shaders, glyph pages) is kept too.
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
    std::uint32_t framebuffer_ = 0, colour_ = 0;
};

}  // namespace dravelin::test
