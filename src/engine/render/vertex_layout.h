#pragma once

#include <cstdint>

namespace dravelin {

// One vertex as the card reads it, for meshes and for the quads of particles and sprites alike.
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    std::uint8_t color[4];  // As it looks on screen, 0..255.
};

// Describes Vertex to the vertex array that is bound, with the vertex buffer that is bound.
void DescribeVertexLayout();

}  // namespace dravelin
