#include "engine/render/image.h"

#include <stb/stb_image_write.h>

namespace dravelin {

Color Image::At(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[at] / 255.0f, rgba[at + 1] / 255.0f, rgba[at + 2] / 255.0f, rgba[at + 3] / 255.0f};
}

bool WritePng(const std::string& path, const Image& image) {
    if (image.width <= 0 || image.height <= 0) return false;
    const int stride = image.width * 4;
    // Written from the last row up, so the file starts at the top.
    const std::uint8_t* lastRow = image.rgba.data() + static_cast<std::size_t>(image.height - 1) * stride;
    return stbi_write_png(path.c_str(), image.width, image.height, 4, lastRow, -stride) != 0;
}

}  // namespace dravelin
