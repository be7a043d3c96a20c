/*
 * Gathers vertices and triangles into one part per surface, then joins the chosen parts into a
 * mesh. Curved shapes describe a grid of points and go through Sheet, which smooths normals and
 * shares vertices; flat faces go through Quad, which shares none between faces. Both end in Vertex
 * and Triangle, where the winding is made to follow the normals. Building leaves the parts
 * untouched, so one builder can yield several meshes.
 */
#include "content/cars/mesh_builder.h"

#include <algorithm>

#include "engine/render/mesh.h"

namespace dravelin {

namespace {

// Crossing the diagonals still gives a direction when one edge has shrunk to a point, as at the
// pole of a sphere.
Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    return Cross(c - a, d - b);
}

}  // namespace

// The index returned counts within this surface's part alone, so it must go to Triangle with the
// same surface. The shade is fixed here, so SetShade affects only vertices added after it.
std::uint32_t MeshBuilder::Vertex(Surface surface, Vec3 position, Vec3 normal, Vec2 uv) {
    Part& part = parts_[static_cast<int>(surface)];
    const float shade = shade_ ? shade_(position) : 1.0f;
    part.positions.push_back(position);
    part.normals.push_back(normal.Normalized());
    part.colors.push_back({shade, shade, shade, 1});
    part.uvs.push_back(uv);
    return static_cast<std::uint32_t>(part.positions.size() - 1);
}

void MeshBuilder::Triangle(Surface surface, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Part& part = parts_[static_cast<int>(surface)];
    const Vec3 facing = part.normals[a] + part.normals[b] + part.normals[c];
    const Vec3 winding = Cross(part.positions[b] - part.positions[a], part.positions[c] - part.positions[a]);
    // A triangle without area has no winding to compare. Grids with coinciding points rely on such
    // triangles being dropped here.
    if (winding.LengthSquared() < 1e-16f) return;
    if (Dot(winding, facing) < 0) std::swap(b, c);
    part.indices.insert(part.indices.end(), {a, b, c});
}

void MeshBuilder::Grid(int rows, int columns, const PointAt& point, const SurfaceAt& surface, bool outward) {
    Sheet(rows, columns, point, surface, outward, std::nullopt);
}

void MeshBuilder::Grid(int rows, int columns, const PointAt& point, const SurfaceAt& surface, Vec3 inside) {
    Sheet(rows, columns, point, surface, true, inside);
}

void MeshBuilder::TexturedGrid(int rows, int columns, const PointAt& point, Surface surface, const UvAt& uv,
                               Vec3 inside) {
    Sheet(
        rows, columns, point, [surface](int, int) { return surface; }, true, inside, &uv);
}

void MeshBuilder::Sheet(int rows, int columns, const PointAt& point, const SurfaceAt& surface, bool outward,
                        std::optional<Vec3> inside, const UvAt* uv) {
    std::vector<Vec3> points(static_cast<size_t>(rows * columns));
    std::vector<Vec3> normals(points.size());
    const auto at = [columns](int r, int c) { return static_cast<size_t>(r * columns + c); };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) points[at(r, c)] = point(r, c);
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            const size_t q[4] = {at(r, c), at(r, c + 1), at(r + 1, c + 1), at(r + 1, c)};
            Vec3 n = FaceNormal(points[q[0]], points[q[1]], points[q[2]], points[q[3]]);
            if (!outward) n = -n;
            if (n.LengthSquared() < 1e-18f) continue;
            // Each quad counts equally whatever its size. Quads left out as Surface::Count count
            // too, so the edge of a hole is shaded as if the sheet ran on.
            for (size_t k : q) normals[k] += n.Normalized();
        }
    // The sum over all points decides for the whole sheet, so a few points that face `inside` do
    // not matter, and the normals flip together or not at all.
    if (inside) {
        float vote = 0;
        for (size_t k = 0; k < points.size(); ++k) vote += Dot(normals[k], points[k] - *inside);
        if (vote < 0)
            for (Vec3& n : normals) n = -n;
    }
    // Each point keeps one vertex for each surface that touches it.
    std::vector<std::array<std::int32_t, kSurfaceCount>> shared(points.size());
    for (auto& slots : shared) slots.fill(-1);
    // Makes a vertex the first time a surface uses a point. A point between paint and trim gets
    // two with the same normal, so the shading runs on across the border.
    const auto vertex = [&](size_t k, Surface s) {
        std::int32_t& slot = shared[k][static_cast<int>(s)];
        if (slot < 0) {
            const int r = static_cast<int>(k) / columns, c = static_cast<int>(k) % columns;
            slot = static_cast<std::int32_t>(Vertex(s, points[k], normals[k], uv ? (*uv)(r, c) : Vec2{}));
        }
        return static_cast<std::uint32_t>(slot);
    };
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            const Surface s = surface(r, c);
            if (s == Surface::Count) continue;
            const std::uint32_t a = vertex(at(r, c), s), b = vertex(at(r, c + 1), s);
            const std::uint32_t d = vertex(at(r + 1, c + 1), s), e = vertex(at(r + 1, c), s);
            Triangle(s, a, b, d);
            Triangle(s, a, d, e);
        }
}

// Each row is one step round the axis, from local +y towards +z. 4 segments over 360 degrees make
// 5 rows, at 0, 90, 180, 270 and 360, the last closing the ring. `segments` divides the sweep, so
// it must be at least 1.
void MeshBuilder::Lathe(Vec3 centre, Quat rotation, const std::vector<Vec2>& profile, int segments, Surface surface,
                        float startDegrees, float sweepDegrees) {
    Grid(
        segments + 1, static_cast<int>(profile.size()),
        [&](int r, int c) {
            const float angle = (startDegrees + sweepDegrees * static_cast<float>(r) / static_cast<float>(segments)) *
                                kRadiansPerDegree;
            const Vec2 p = profile[static_cast<size_t>(c)];
            return centre + rotation * Vec3{p.x, p.y * std::cos(angle), p.y * std::sin(angle)};
        },
        [surface](int, int) { return surface; }, centre);
}

void MeshBuilder::Box(Vec3 centre, Vec3 half, Surface surface, Quat rotation) {
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            Vec3 n{}, u{}, v{};
            (&n.x)[axis] = side;
            (&u.x)[(axis + 1) % 3] = 1;
            (&v.x)[(axis + 2) % 3] = 1;
            const auto corner = [&](float a, float b) { return centre + rotation * ((n + u * a + v * b) * half); };
            // One corner order serves both sides of an axis, since Triangle turns the winding to
            // suit the normal. Each face has its own four vertices, which keeps the edges sharp.
            Quad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1), rotation * n, surface);
        }
}

void MeshBuilder::RoundedBox(Vec3 centre, Vec3 half, float rounding, Surface surface, Quat rotation, int steps) {
    // Taking the rounding off first lets core plus rounding add up to half again; where rounding
    // is the larger, core stops at 0.
    const Vec3 core = Max(half - Vec3{rounding, rounding, rounding}, Vec3{});
    // A sphere cut into eighths and pushed apart: each quadrant of rows and columns repeats the seam so that the flat
    // middle of every side is spanned by one quad.
    const int band = steps + 1;
    Grid(
        band * 2, band * 4 + 1,
        [&](int r, int c) {
            // With 3 steps a band is 4 rows: row 0 lies at -90 degrees, rows 3 and 4 both at 0 but
            // at heights -core.y and +core.y, and row 7 at 90. The quads between rows 3 and 4 form
            // the upright sides.
            const bool upper = r >= band;
            const float phi = (upper ? static_cast<float>(r - band) : static_cast<float>(r - steps)) /
                              static_cast<float>(steps) * kPi / 2;
            const int quadrant = (c / band) % 4;
            // The last column repeats column 0, which closes the ring.
            const int step = c == band * 4 ? 0 : c % band;
            const float theta =
                (static_cast<float>(quadrant) + static_cast<float>(step) / static_cast<float>(steps)) * kPi / 2;
            const Vec3 dir{std::cos(phi) * std::cos(theta), std::sin(phi), std::cos(phi) * std::sin(theta)};
            const float sx = quadrant == 0 || quadrant == 3 ? 1.0f : -1.0f;
            const float sz = quadrant <= 1 ? 1.0f : -1.0f;
            const Vec3 offset{core.x * sx, upper ? core.y : -core.y, core.z * sz};
            return centre + rotation * (offset + dir * rounding);
        },
        [surface](int, int) { return surface; }, centre);
}

// The corners must go round the edge in order, because the quad is split along the diagonal from a
// to c.
void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, Surface surface) {
    const std::uint32_t i = Vertex(surface, a, normal), j = Vertex(surface, b, normal);
    const std::uint32_t k = Vertex(surface, c, normal), l = Vertex(surface, d, normal);
    Triangle(surface, i, j, k);
    Triangle(surface, i, k, l);
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::vector<Surface>* order) const {
    return BuildWhere([](Surface) { return true; }, order);
}

// The list only selects: parts still come out in the order of Surface, and naming one twice
// changes nothing.
std::shared_ptr<Mesh> MeshBuilder::Build(std::initializer_list<Surface> only, std::vector<Surface>* order) const {
    const std::vector<Surface> wanted(only);
    return BuildWhere([&](Surface s) { return std::find(wanted.begin(), wanted.end(), s) != wanted.end(); }, order);
}

std::shared_ptr<Mesh> MeshBuilder::BuildExcept(std::initializer_list<Surface> left, std::vector<Surface>* order) const {
    const std::vector<Surface> unwanted(left);
    return BuildWhere([&](Surface s) { return std::find(unwanted.begin(), unwanted.end(), s) == unwanted.end(); },
                      order);
}

std::shared_ptr<Mesh> MeshBuilder::BuildWhere(const std::function<bool(Surface)>& wanted,
                                              std::vector<Surface>* order) const {
    auto mesh = std::make_shared<Mesh>();
    if (order) order->clear();
    for (int s = 0; s < kSurfaceCount; ++s) {
        const Part& part = parts_[static_cast<size_t>(s)];
        if (part.indices.empty() || !wanted(static_cast<Surface>(s))) continue;
        // Indices start from 0 in each part, so they are shifted past the vertices already joined:
        // after 100 vertices, index 5 of the next part becomes 105. This has to be read before the
        // inserts below.
        const auto base = static_cast<std::uint32_t>(mesh->positions.size());
        mesh->subMeshes.push_back({static_cast<int>(mesh->indices.size()), static_cast<int>(part.indices.size())});
        mesh->positions.insert(mesh->positions.end(), part.positions.begin(), part.positions.end());
        mesh->normals.insert(mesh->normals.end(), part.normals.begin(), part.normals.end());
        mesh->colors.insert(mesh->colors.end(), part.colors.begin(), part.colors.end());
        mesh->uvs.insert(mesh->uvs.end(), part.uvs.begin(), part.uvs.end());
        for (std::uint32_t index : part.indices) mesh->indices.push_back(base + index);
        // Entry i names the surface of subMeshes[i]; skipped surfaces leave no gap in either.
        if (order) order->push_back(static_cast<Surface>(s));
    }
    mesh->Apply();
    mesh->ReleaseListsAfterUpload();
    return mesh;
}

}  // namespace dravelin
