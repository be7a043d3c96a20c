#pragma once

#include <array>
#include <memory>
#include <vector>

#include "content/cars/addons.h"
#include "content/cars/car_shape.h"
#include "content/cars/surface.h"

namespace dravelin {

class Mesh;
class MeshBuilder;

// How finely a model is made: a player's car, a traffic car close by, one far off.
enum class DetailLevel { Hero, Near, Far };

// How far the dials' needles turn: the marks on the dials and the needles' gauges read by the same scale.
inline constexpr float kRpmPerNeedleDegree = 38;
inline constexpr float kKmhPerNeedleDegree = 1.2f;

// One mesh and the surface of each of its parts, which choose the materials it is drawn with.
struct MeshPart {
    std::shared_ptr<Mesh> mesh;
    std::vector<Surface> surfaces;

    int Triangles() const;
};

MeshPart MakePart(const MeshBuilder& builder);

// Every mesh of one car at one level of detail, made once and shared by all its copies.
struct CarMeshes {
    MeshPart shell, windows, cabin, cockpit, shadow;
    std::array<MeshPart, 6> lamps;
    std::array<MeshPart, 2> wheels, calipers;  // Left, right.
    MeshPart steeringLow, steeringHigh, needle;
    std::array<MeshPart, 2> dialMarks;  // Engine speed, road speed.
    std::array<MeshPart, kSpoilerCount> spoilers;
    MeshPart sirenBase, sirenRed, sirenBlue, neonStrips, neonGlow, bomb, plate;
    std::array<MeshPart, kDecalSlots> decals;

    // Whether a car in some scene still shows one of them; the cache's own hold does not count.
    bool InUse() const;
};

// The meshes of that car at that level; a player's car has its cockpit, calipers and add-ons too. Made on first use
// and let go once no scene shows them.
const CarMeshes& MeshesOf(const CarShape& shape, DetailLevel level, bool player);

}  // namespace dravelin
