/*
 * Tells OpenGL ES where each field of Vertex lies, as attributes 0 to 3 that share one stride of
 * sizeof(Vertex).
 */
#include "engine/render/vertex_layout.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace dravelin {

void DescribeVertexLayout() {
    const auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    // Normalized, so a stored byte reaches the shader as a fraction of 255: 255 arrives as 1.0, 51
    // as 0.2.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, color)));
}

}  // namespace dravelin
