/*
 * Builds the shared shapes and keeps the graphics card's copy of a mesh in step with its lists.
 * Apply measures the bounds and drops the card's copy; the next Bind has Upload make a new one, as
 * it does when the drawing context has changed since the last upload. Both cases are told by
 * comparing the mesh's generation with the window's. A mesh may give up its lists after an upload,
 * and then lives on with its card copy, bounds and index count.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/host/window.h"
#include "engine/render/vertex_layout.h"

namespace dravelin {
namespace {

constexpr int kSphereRings = 16;
constexpr int kSphereSegments = 24;

std::uint8_t ToByte(float value) {
    // Adding a half rounds to the nearest step instead of down: 0.5 becomes 127.5, then 128. The
    // clamp keeps the result within 0 to 255.
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

// Four corners, clockwise as seen from the side the normal points to.
void AddQuad(Mesh& mesh, const Vec3 (&corners)[4], Vec3 normal) {
    // Taken before the corners are added, so that the indices point at this quad's own: the cube's
    // second face starts at 4 and gets 4, 5, 6, 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        mesh.positions.push_back(corners[i]);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uvs[i]);
    }
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + i);
}

std::shared_ptr<Mesh> MakeCube() {
    auto mesh = std::make_shared<Mesh>();
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 normal;
            (&normal.x)[axis] = side;
            // For the top and bottom faces kUp runs along the normal, and the cross product below
            // would be zero, so another axis serves as up.
            const Vec3 up = axis == 1 ? kForward : kUp;
            // Right as seen by someone outside looking at the face, which makes the corners
            // clockwise. For the face towards -z, up is +y and right comes out as +x.
            const Vec3 right = Cross(up, -normal);
            const Vec3 c = normal * 0.5f, r = right * 0.5f, u = up * 0.5f;
            AddQuad(*mesh, {c - r + u, c + r + u, c + r - u, c - r - u}, normal);
        }
    }
    mesh->Apply();
    return mesh;
}

std::shared_ptr<Mesh> MakeQuad() {
    auto mesh = std::make_shared<Mesh>();
    AddQuad(*mesh, {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}}, -kForward);
    mesh->Apply();
    return mesh;
}

std::shared_ptr<Mesh> MakeSphere() {
    auto mesh = std::make_shared<Mesh>();
    for (int ring = 0; ring <= kSphereRings; ++ring) {
        const float polar = kPi * static_cast<float>(ring) / kSphereRings;
        // Goes one past the last segment, so the seam has two vertices at each height, with u at 0
        // and at 1; sharing one would squeeze the whole texture backwards into the last column.
        // This makes 17 rows of 25 vertices.
        for (int segment = 0; segment <= kSphereSegments; ++segment) {
            const float around = 2 * kPi * static_cast<float>(segment) / kSphereSegments;
            const Vec3 normal{std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)};
            mesh->positions.push_back(normal * 0.5f);
            mesh->normals.push_back(normal);
            mesh->uvs.push_back(
                {static_cast<float>(segment) / kSphereSegments, 1 - static_cast<float>(ring) / kSphereRings});
        }
    }
    const int row = kSphereSegments + 1;
    for (int ring = 0; ring < kSphereRings; ++ring) {
        for (int segment = 0; segment < kSphereSegments; ++segment) {
            const auto a = static_cast<std::uint32_t>(ring * row + segment);
            const std::uint32_t b = a + 1, c = a + row, d = a + row + 1;
            // Here a and b are the upper corners, c and d the ones below them, clockwise from
            // outside. The first cell has a = 0, b = 1, c = 25 and d = 26, giving 0, 1, 26, 0, 26,
            // 25.
            for (const std::uint32_t i : {a, b, d, a, d, c}) mesh->indices.push_back(i);
        }
    }
    mesh->Apply();
    return mesh;
}

}  // namespace

Mesh::~Mesh() {
    Release();
}

void Mesh::Release() {
    // The card's copies of an earlier context went with it.
    const bool live = generation_ != 0 && Window::Current() && generation_ == Window::ContextGeneration();
    if (live) {
        glDeleteVertexArrays(1, &vertexArray_);
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
    generation_ = 0;
}

void Mesh::Apply() {
    // The card's copy of a mesh that gave up its lists stays until new lists come.
    if (listsReleased_ && positions.empty() && indices.empty()) return;
    listsReleased_ = false;
    // Starting from the first vertex keeps the origin out of the box of a mesh that lies away from
    // it.
    bounds_ = positions.empty() ? Bounds{} : Bounds{positions.front(), positions.front()};
    for (const Vec3& p : positions) bounds_.Include(p);
    // Forgetting the card's copy is what makes the next Bind send the new lists.
    Release();
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3{});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Left unnormalised on purpose: its length is twice the triangle's area, so a triangle of
        // area 2 weighs twice as much as one of area 1. Each index must be below the number of
        // positions.
        const Vec3 face = Cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    // A vertex that no triangle uses, or whose faces cancel out, has no direction to normalise and
    // gets up.
    for (Vec3& n : normals) n = n.LengthSquared() > 0 ? n.Normalized() : kUp;
}

SubMesh Mesh::Part(int index) const {
    if (subMeshes.empty()) return {0, IndexCount()};
    // Throws std::out_of_range for an index outside the list; a mesh without parts ignores the
    // index.
    return subMeshes.at(index);
}

void Mesh::Upload() {
    // Released lists are empty, so uploading them would replace the mesh with nothing; Bind
    // reports that case.
    if (generation_ == Window::ContextGeneration() || listsReleased_) return;
    std::vector<Vertex> vertices(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Vertex& v = vertices[i];
        // Tested for each vertex, so a list that is too short falls back for the remaining
        // vertices.
        const Vec3 n = i < normals.size() ? normals[i] : kUp;
        const Vec2 uv = i < uvs.size() ? uvs[i] : Vec2{};
        const Color c = i < colors.size() ? colors[i] : kWhite;
        v = {{positions[i].x, positions[i].y, positions[i].z},
             {n.x, n.y, n.z},
             {uv.x, uv.y},
             {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}};
    }
    glGenVertexArrays(1, &vertexArray_);
    // Bound before the index buffer and the layout, because the vertex array records both; it is
    // unbound at the end so that later buffer bindings do not alter it.
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    DescribeVertexLayout();
    glBindVertexArray(0);
    generation_ = Window::ContextGeneration();
    if (releaseLists_) {
        // Saved before the lists are emptied, since Part and TriangleCount depend on it from then
        // on.
        releasedIndexCount_ = static_cast<int>(indices.size());
        listsReleased_ = true;
        // Swapped with empty ones, so that their memory goes too: assigning an empty list would keep it.
        std::vector<Vec3>().swap(positions);
        std::vector<Vec3>().swap(normals);
        std::vector<Vec2>().swap(uvs);
        std::vector<Color>().swap(colors);
        std::vector<std::uint32_t>().swap(indices);
    }
}

void Mesh::ReleaseListsAfterUpload() {
    releaseLists_ = true;
    // Without a window only the wish is noted, and the upload made by the first Bind empties the
    // lists.
    if (Window::Current()) Upload();
}

bool Mesh::Bind() {
    Upload();
    if (generation_ != Window::ContextGeneration()) return false;
    glBindVertexArray(vertexArray_);
    return true;
}

std::shared_ptr<Mesh> Mesh::Cube() {
    // Made on the first call and shared by all callers, so a change to its lists would reach
    // everyone who uses it.
    static const std::shared_ptr<Mesh> cube = MakeCube();
    return cube;
}

std::shared_ptr<Mesh> Mesh::Quad() {
    static const std::shared_ptr<Mesh> quad = MakeQuad();
    return quad;
}

std::shared_ptr<Mesh> Mesh::Sphere() {
    static const std::shared_ptr<Mesh> sphere = MakeSphere();
    return sphere;
}

}  // namespace dravelin
