#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace dravelin {
class Mesh;
}

namespace dravelin::world {

// The materials of a stretch of highway; the parts of its meshes come in this order.
enum RoadPart { kAsphalt, kMatte, kMetal, kGlow, kLightPool, kRoadPartCount };

// Gathers flat-shaded, vertex-coloured shapes into the parts of one mesh, so that a whole stretch of scenery is a
// handful of draws.
class SceneryBuilder {
public:
    // A rectangle facing up, from (x0, z0) to (x1, z1) at height y.
    void Flat(RoadPart part, float x0, float x1, float z0, float z1, float y, Color color = kWhite);
    // Corners in order round the rectangle; they are wound to face along the normal.
    void Quad(RoadPart part, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, Color color = kWhite);
    void Triangle(RoadPart part, Vec3 a, Vec3 b, Vec3 c, Color color);
    // A box from `low` to `high`, without its bottom.
    void Box(RoadPart part, Vec3 low, Vec3 high, Color color = kWhite);
    // An upright prism of `sides` sides that narrows from `bottomRadius` to `topRadius`: trunks, poles, cones.
    void Prism(RoadPart part, Vec3 base, float height, float bottomRadius, float topRadius, int sides, Color color);
    // A disc on the ground, bright in the middle and black at the rim: under additive blending, a pool of light.
    void Pool(RoadPart part, Vec3 centre, float radiusX, float radiusZ, Color color, int sides = 12);

    int TriangleCount() const;
    std::shared_ptr<Mesh> Finish();

private:
    std::uint32_t Vertex(Vec3 position, Vec3 normal, Color color);
    // One triangle of vertices already made, wound to face along the normal as Quad winds.
    void Wind(RoadPart part, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 normal);

    std::vector<Vec3> positions_;
    std::vector<Vec3> normals_;
    std::vector<Color> colors_;
    std::vector<std::vector<std::uint32_t>> parts_ = std::vector<std::vector<std::uint32_t>>(kRoadPartCount);
};

}  // namespace dravelin::world
