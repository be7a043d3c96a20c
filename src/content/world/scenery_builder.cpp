/*
 * Collects simple shapes as coloured triangles and joins them into one mesh. The shape methods
 * append corners through Vertex to three parallel arrays and put triangle indices in the list of
 * the chosen part. Quad, Wind and the shapes built on them turn their triangles to face a given
 * normal, so callers need not think about winding. Finish comes last: it moves the vertex arrays
 * into the mesh and strings the index lists together, one submesh a part.
 */
#include "content/world/scenery_builder.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/render/mesh.h"

namespace dravelin::world {

void SceneryBuilder::Flat(RoadPart part, float x0, float x1, float z0, float z1, float y, Color color) {
    Quad(part, {x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, kUp, color);
}

void SceneryBuilder::Quad(RoadPart part, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, Color color) {
    // Swapping b and d walks the rectangle the other way round but keeps the diagonal a-c, so the
    // indices below fit both cases. Flat with x0 greater than x1 still faces up because of this.
    if (Dot(Cross(b - a, c - a), normal) < 0) std::swap(b, d);
    const std::uint32_t first = Vertex(a, normal, color);
    Vertex(b, normal, color);
    Vertex(c, normal, color);
    Vertex(d, normal, color);
    // Two triangles share the diagonal a-c: with first = 8 the indices are 8, 9, 10 and 8, 10, 11.
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) parts_[part].push_back(first + i);
}

void SceneryBuilder::Triangle(RoadPart part, Vec3 a, Vec3 b, Vec3 c, Color color) {
    // No facing is passed in, so the order of the corners decides it: swapping two of them turns
    // both the normal and the visible side.
    const Vec3 normal = Cross(b - a, c - a).Normalized();
    const std::uint32_t first = Vertex(a, normal, color);
    Vertex(b, normal, color);
    Vertex(c, normal, color);
    for (const std::uint32_t i : {0u, 1u, 2u}) parts_[part].push_back(first + i);
}

// The normals are fixed a side, so `low` must not exceed `high` on any axis, or faces would point
// inwards. Sides share no vertices, which keeps the edges hard: 20 vertices and 10 triangles a
// box.
void SceneryBuilder::Box(RoadPart part, Vec3 low, Vec3 high, Color color) {
    const Vec3 l = low, h = high;
    Quad(part, {l.x, h.y, l.z}, {l.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, l.z}, kUp, color);
    Quad(part, {l.x, l.y, l.z}, {l.x, h.y, l.z}, {h.x, h.y, l.z}, {h.x, l.y, l.z}, Vec3{0, 0, -1}, color);
    Quad(part, {h.x, l.y, h.z}, {h.x, h.y, h.z}, {l.x, h.y, h.z}, {l.x, l.y, h.z}, kForward, color);
    Quad(part, {l.x, l.y, h.z}, {l.x, h.y, h.z}, {l.x, h.y, l.z}, {l.x, l.y, l.z}, Vec3{-1, 0, 0}, color);
    Quad(part, {h.x, l.y, l.z}, {h.x, h.y, l.z}, {h.x, h.y, h.z}, {h.x, l.y, h.z}, kRight, color);
}

// Only the sides are made; both ends stay open.
void SceneryBuilder::Prism(RoadPart part, Vec3 base, float height, float bottomRadius, float topRadius, int sides,
                           Color color) {
    const auto around = [&](int i, float radius, float y) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        return Vec3{base.x + radius * std::cos(angle), base.y + y, base.z + radius * std::sin(angle)};
    };
    const Vec3 top{base.x, base.y + height, base.z};
    for (int i = 0; i < sides; ++i) {
        const Vec3 a = around(i, bottomRadius, 0), b = around(i + 1, bottomRadius, 0);
        const Vec3 c = around(i + 1, topRadius, height), d = around(i, topRadius, height);
        const Vec3 middle = (a + b) * 0.5f;
        // The upward part grows with the narrowing, whatever the height; equal radii give a level
        // normal. With four sides, radius 1 below and 0 above, the level part is 0.71 long and the
        // upward part 0.6 before normalising.
        const Vec3 outward = Vec3{middle.x - base.x, (bottomRadius - topRadius) * 0.6f, middle.z - base.z}.Normalized();
        if (topRadius <= 0) {
            // A cone: one leaning triangle a side, its normal leaning up the slope.
            const std::uint32_t v = Vertex(a, outward, color);
            Vertex(b, outward, color);
            Vertex(top, outward, color);
            Wind(part, v, v + 1, v + 2, outward);
        } else {
            Quad(part, a, b, c, d, outward, color);
        }
    }
}

void SceneryBuilder::Pool(RoadPart part, Vec3 centre, float radiusX, float radiusZ, Color color, int sides) {
    const std::uint32_t middle = Vertex(centre, kUp, color);
    // The rim must follow the centre vertex without a gap, since the indices below count on from
    // `middle`.
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        Vertex(centre + Vec3{radiusX * std::cos(angle), 0, radiusZ * std::sin(angle)}, kUp, Color{0, 0, 0, 1});
    }
    for (int i = 0; i < sides; ++i) {
        // The remainder closes the ring: with 12 sides, rim(12) is rim(0) again.
        const auto rim = [&](int k) { return middle + 1 + static_cast<std::uint32_t>(k % sides); };
        Wind(part, middle, rim(i), rim(i + 1), kUp);
    }
}

int SceneryBuilder::TriangleCount() const {
    std::size_t indices = 0;
    for (const std::vector<std::uint32_t>& part : parts_) indices += part.size();
    return static_cast<int>(indices / 3);
}

std::shared_ptr<Mesh> SceneryBuilder::Finish() {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = std::move(positions_);
    mesh->normals = std::move(normals_);
    mesh->colors = std::move(colors_);
    for (const std::vector<std::uint32_t>& part : parts_) {
        // The start is read before the part's indices are added. Parts of 30 and 6 indices give
        // {0, 30} and {30, 6}. An empty part still gets its entry, so submesh numbers match
        // RoadPart.
        mesh->subMeshes.push_back({static_cast<int>(mesh->indices.size()), static_cast<int>(part.size())});
        mesh->indices.insert(mesh->indices.end(), part.begin(), part.end());
    }
    mesh->Apply();
    mesh->ReleaseListsAfterUpload();
    return mesh;
}

void SceneryBuilder::Wind(RoadPart part, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 normal) {
    // Reads positions already stored, so the three vertices must be made first.
    if (Dot(Cross(positions_[b] - positions_[a], positions_[c] - positions_[a]), normal) < 0) std::swap(b, c);
    for (const std::uint32_t v : {a, b, c}) parts_[part].push_back(v);
}

// The three arrays grow together, so one index serves them all. Callers keep the first index and
// count on from it.
std::uint32_t SceneryBuilder::Vertex(Vec3 position, Vec3 normal, Color color) {
    positions_.push_back(position);
    normals_.push_back(normal);
    colors_.push_back(color);
    return static_cast<std::uint32_t>(positions_.size() - 1);
}

}  // namespace dravelin::world
