#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace dravelin {

// A range of the index list that one material draws.
struct SubMesh {
    int firstIndex = 0;
    int indexCount = 0;
};

// Triangles for the graphics card, made once and shared by every renderer that shows them. Front faces wind clockwise
// as seen from the front. Colours multiply the material's colour.
class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Lists of equal length, apart from indices; empty normals, uvs or colours mean up, zero and white.
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    // Empty: one part of all indices.
    std::vector<SubMesh> subMeshes;

    // After the lists changed: measures the bounds again and sends the new lists with the next draw.
    void Apply();
    // Smooth normals from the triangles, weighted by their area.
    void RecalculateNormals();
    // Makes the card's copy now, as a scene's warm-up does, instead of at the first draw.
    void Upload();
    // For a large finished mesh that nothing reads back: the card gets its copy now, or at the first draw when no
    // drawing context is open, and the lists are emptied, which on a software rasteriser (where the card's copy is in
    // main memory too) more than halves what the mesh holds. Its bounds, parts and triangle count stay. It can no
    // longer be changed, nor be sent to a drawing context opened later.
    void ReleaseListsAfterUpload();

    const Bounds& LocalBounds() const { return bounds_; }
    int SubMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh Part(int index) const;
    int TriangleCount() const { return IndexCount() / 3; }

    // Shared shapes of unit size, centred on the origin: a cube; a quad in the x-y plane facing -z; a sphere.
    static std::shared_ptr<Mesh> Cube();
    static std::shared_ptr<Mesh> Quad();
    static std::shared_ptr<Mesh> Sphere();

    // For the drawing code: binds the vertex array, uploading first when needed. False when there is nothing to draw:
    // a mesh whose lists were released before this context opened.
    bool Bind();

private:
    void Release();
    int IndexCount() const { return listsReleased_ ? releasedIndexCount_ : static_cast<int>(indices.size()); }

    Bounds bounds_;
    std::uint32_t vertexArray_ = 0;
    std::uint32_t vertexBuffer_ = 0;
    std::uint32_t indexBuffer_ = 0;
    unsigned generation_ = 0;  // The context that holds the card's copy; 0 is none.
    bool releaseLists_ = false;
    bool listsReleased_ = false;
    int releasedIndexCount_ = 0;
};

}  // namespace dravelin
