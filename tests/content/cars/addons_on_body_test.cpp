#include <algorithm>
#include <limits>
#include <optional>

#include "content/cars/car_content.h"
#include "content/cars/car_model.h"
#include "content/cars/catalogue_cars.h"
#include "engine/core/bounds.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

using namespace car_parts;

struct Triangle {
    Vec3 a, b, c;
    Bounds box;
};

// The world positions of what an object draws.
std::vector<Vec3> Points(const SceneObject& object) {
    std::vector<Vec3> points;
    const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) return points;
    for (const Vec3& p : renderer->mesh->positions) points.push_back(object.PointToWorld(p));
    return points;
}

std::vector<Triangle> Triangles(const SceneObject& object) {
    const std::vector<Vec3> p = Points(object);
    const auto& indices = object.Get<MeshRenderer>()->mesh->indices;
    std::vector<Triangle> triangles;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Triangle t{p[indices[i]], p[indices[i + 1]], p[indices[i + 2]], {}};
        t.box = {Min(t.a, Min(t.b, t.c)), Max(t.a, Max(t.b, t.c))};
        triangles.push_back(t);
    }
    return triangles;
}

// The distance from a point to a triangle, by the region of the triangle that is nearest.
float Distance(Vec3 p, const Triangle& t) {
    const Vec3 ab = t.b - t.a, ac = t.c - t.a, ap = p - t.a;
    const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return (p - t.a).Length();
    const Vec3 bp = p - t.b;
    const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return bp.Length();
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return (p - (t.a + ab * (d1 / (d1 - d3)))).Length();
    const Vec3 cp = p - t.c;
    const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return cp.Length();
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return (p - (t.a + ac * (d2 / (d2 - d6)))).Length();
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return (p - (t.b + (t.c - t.b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))))).Length();
    const float denominator = 1 / (va + vb + vc);
    return (p - (t.a + ab * (vb * denominator) + ac * (vc * denominator))).Length();
}

// Points over a part's whole surface, not only its corners: a wide part has its vertices at its ends alone.
std::vector<Vec3> SurfacePoints(const SceneObject& object) {
    constexpr int kSteps = 6;
    std::vector<Vec3> points;
    for (const Triangle& t : Triangles(object))
        for (int i = 0; i <= kSteps; ++i)
            for (int j = 0; i + j <= kSteps; ++j) {
                const float u = static_cast<float>(i) / kSteps, v = static_cast<float>(j) / kSteps;
                points.push_back(t.a + (t.b - t.a) * u + (t.c - t.a) * v);
            }
    return points;
}

// The height of the body's top at a point of the ground plan; none where nothing of the body lies below or above.
std::optional<float> TopAt(float x, float z, const std::vector<Triangle>& body) {
    std::optional<float> top;
    for (const Triangle& t : body) {
        if (x < t.box.min.x || x > t.box.max.x || z < t.box.min.z || z > t.box.max.z) continue;
        const float d = (t.b.x - t.a.x) * (t.c.z - t.a.z) - (t.c.x - t.a.x) * (t.b.z - t.a.z);
        if (std::abs(d) < 1e-9f) continue;
        const float u = ((x - t.a.x) * (t.c.z - t.a.z) - (t.c.x - t.a.x) * (z - t.a.z)) / d;
        const float v = ((t.b.x - t.a.x) * (z - t.a.z) - (x - t.a.x) * (t.b.z - t.a.z)) / d;
        if (u < 0 || v < 0 || u + v > 1) continue;
        const float y = t.a.y + (t.b.y - t.a.y) * u + (t.c.y - t.a.y) * v;
        top = top ? std::max(*top, y) : y;
    }
    return top;
}

float DistanceToBody(Vec3 p, const std::vector<Triangle>& body, float reach) {
    float nearest = std::numeric_limits<float>::max();
    for (const Triangle& t : body)
        if ((t.box.ClosestPoint(p) - p).Length() < reach) nearest = std::min(nearest, Distance(p, t));
    return nearest;
}

// A decal lies on the body over its whole patch; a spoiler stands on it, its lowest point on the shell or into it.
TEST(AddonsOnBody, EveryCarsDecalsLieOnItsBodyAndItsSpoilersStandOnIt) {
    constexpr float kDecalGap = 0.015f;   // m: the lift above the paint and the shell's facets.
    constexpr float kSpoilerGap = 0.01f;  // m
    RegisterCars();
    for (const CarShape& shape : CatalogueCars()) {
        SCOPED_TRACE(shape.name);
        SceneObject& car = Resources::Load<const Template>(shape.name)->Build();
        const SceneObject& exterior = *car.FindChild(kExterior);
        // The paint and the glass: a spoiler may stand on a fastback's rear screen.
        std::vector<Triangle> body = Triangles(*exterior.FindChild(kShell));
        const std::vector<Triangle> glass = Triangles(*exterior.FindChild("Windows"));
        body.insert(body.end(), glass.begin(), glass.end());
        const SceneObject& decals = *exterior.FindChild(kDecals);
        for (int slot = 0; slot < decals.ChildCount(); ++slot) {
            SCOPED_TRACE(decals.Child(slot).Name());
            float worst = 0;
            for (const Vec3& p : Points(*decals.Child(slot).FindChild("Decal Mesh")))
                worst = std::max(worst, DistanceToBody(p, body, kDecalGap));
            EXPECT_LT(worst, kDecalGap);
        }
        const SceneObject& spoilers = *exterior.FindChild(kSpoilers);
        for (int index = 0; index < spoilers.ChildCount(); ++index) {
            SCOPED_TRACE(spoilers.Child(index).Name());
            // How far its lowest point stands above the body under it; below it, it stands in the body.
            const std::vector<Vec3> points = SurfacePoints(spoilers.Child(index));
            Bounds plan{points.front(), points.front()};
            for (const Vec3& p : points) plan = {Min(plan.min, p), Max(plan.max, p)};
            std::vector<Triangle> under;
            for (const Triangle& t : body)
                if (t.box.min.x <= plan.max.x && t.box.max.x >= plan.min.x && t.box.min.z <= plan.max.z &&
                    t.box.max.z >= plan.min.z)
                    under.push_back(t);
            float lowest = std::numeric_limits<float>::max();
            for (const Vec3& p : points)
                if (const std::optional<float> top = TopAt(p.x, p.z, under)) lowest = std::min(lowest, p.y - *top);
            EXPECT_LT(lowest, kSpoilerGap);
        }
        car.Destroy();
        RunFrames(1);
    }
}

}  // namespace
}  // namespace dravelin::test
