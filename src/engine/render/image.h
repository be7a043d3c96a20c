#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace dravelin {

// Pixels read back from the card: RGBA, 8 bits each, rows from the bottom up.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // x from the left, y from the bottom; components 0..1.
    Color At(int x, int y) const;
};

// A PNG with its top row first, as viewers expect. False when the file could not be written.
bool WritePng(const std::string& path, const Image& image);

}  // namespace dravelin
