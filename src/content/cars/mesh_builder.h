#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "content/cars/surface.h"
#include "engine/core/color.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace dravelin {

class Mesh;

// Collects the triangles of one mesh, sorted by surface. Every triangle is wound so that it faces the way its
// vertices' normals point, so shapes may be described in any order.
class MeshBuilder {
public:
    using PointAt = std::function<Vec3(int row, int column)>;
    using SurfaceAt = std::function<Surface(int row, int column)>;
    using ShadeAt = std::function<float(Vec3 point)>;
    using UvAt = std::function<Vec2(int row, int column)>;

    // A sheet through rows x columns points with smooth normals. `outward` picks which side faces out. A quad whose
    // surface is Surface::Count is left out. Vertices are shared between the quads of one surface.
    void Grid(int rows, int columns, const PointAt& point, const SurfaceAt& surface, bool outward = true);
    // The same, facing away from `inside` on the whole.
    void Grid(int rows, int columns, const PointAt& point, const SurfaceAt& surface, Vec3 inside);
    // A sheet of one surface with texture coordinates, such as a decal.
    void TexturedGrid(int rows, int columns, const PointAt& point, Surface surface, const UvAt& uv, Vec3 inside);
    // A solid of revolution about the local x axis: `profile` gives (x, radius) from one end to the other.
    void Lathe(Vec3 centre, Quat rotation, const std::vector<Vec2>& profile, int segments, Surface surface,
               float startDegrees = 0, float sweepDegrees = 360);
    // A box with flat faces.
    void Box(Vec3 centre, Vec3 halfSize, Surface surface, Quat rotation = {});
    // A box whose edges are rounded with `rounding` metres, made of a sphere stretched apart.
    void RoundedBox(Vec3 centre, Vec3 halfSize, float rounding, Surface surface, Quat rotation = {}, int steps = 3);
    // A flat quad, facing `normal`.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, Surface surface);

    // Vertex colours darken what lies low, so the paint deepens towards the sills.
    void SetShade(ShadeAt shade) { shade_ = std::move(shade); }

    bool Has(Surface surface) const { return !parts_[static_cast<int>(surface)].indices.empty(); }

    // One mesh whose parts are the surfaces that hold triangles, in the order of Surface; `order` receives them.
    std::shared_ptr<Mesh> Build(std::vector<Surface>* order = nullptr) const;
    // Only those surfaces.
    std::shared_ptr<Mesh> Build(std::initializer_list<Surface> only, std::vector<Surface>* order = nullptr) const;
    // All but those.
    std::shared_ptr<Mesh> BuildExcept(std::initializer_list<Surface> left, std::vector<Surface>* order = nullptr) const;

private:
    std::shared_ptr<Mesh> BuildWhere(const std::function<bool(Surface)>& wanted, std::vector<Surface>* order) const;

    struct Part {
        std::vector<Vec3> positions;
        std::vector<Vec3> normals;
        std::vector<Color> colors;
        std::vector<Vec2> uvs;
        std::vector<std::uint32_t> indices;
    };

    void Sheet(int rows, int columns, const PointAt& point, const SurfaceAt& surface, bool outward,
               std::optional<Vec3> inside, const UvAt* uv = nullptr);
    std::uint32_t Vertex(Surface surface, Vec3 position, Vec3 normal, Vec2 uv = {});
    void Triangle(Surface surface, std::uint32_t a, std::uint32_t b, std::uint32_t c);

    std::array<Part, kSurfaceCount> parts_;
    ShadeAt shade_;
};

}  // namespace dravelin
