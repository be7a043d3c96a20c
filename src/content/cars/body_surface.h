#pragma once

#include <array>
#include <vector>

#include "content/cars/car_shape.h"
#include "content/cars/surface.h"
#include "engine/core/vector.h"

namespace dravelin {

// How finely a car is cut.
struct BodyDetail {
    int stations = 56;   // Cross-sections along the length, besides those on arches and glass edges.
    int archSteps = 12;  // Cross-sections over each wheel arch.
    int wheelSegments = 28;
    bool fine = true;   // Cabins, door lines, lamps with their own shape, grille slats.
    bool seams = true;  // Sharp edges round the wheel arches.
    bool mirrors = true;
    std::vector<int> points = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};  // Of the cross-section.
};

// The body as a surface: cross-sections of kSectionPoints points, from the middle of the floor round the side to the
// middle of the roof, at any z. Points by index:
//   0 floor middle   1 floor edge   2 wheel well   3 sill foot   4 sill   5 lower door   6 shoulder crease
//   7 above the crease   8 upper door   9 belt   10 foot of the side glass   11 top of the side glass
//   12 roof edge   13 roof   14 roof middle
// A point between two indices (such as 6.5) lies on the straight line between them.
class BodySurface {
public:
    static constexpr int kSectionPoints = 15;

    explicit BodySurface(const CarShape& shape);

    const CarShape& Shape() const { return shape_; }
    float HalfLength() const { return shape_.length / 2; }
    // The end of the body at that height, past the rounding of nose and tail; sign picks the end.
    float EndZ(float sign) const;

    // The right-hand half (x >= 0) of the cross-section at z.
    std::array<Vec3, kSectionPoints> Section(float z) const;
    // A point on the surface; side +1 is right, -1 left.
    Vec3 At(float z, float t, float side = 1) const;
    Vec3 NormalAt(float z, float t, float side = 1) const;
    // The end caps: z of the face at a height, for nose (+1) or tail (-1).
    float CapZ(float sign, float height) const;
    // Half the width of the flat end face.
    float CapHalfWidth() const;

    // The cross-sections to loft through: spread along the length, denser at the ends, with extra ones on the wheel
    // arches, the pillars and the edges of the glass, so that surfaces change exactly there.
    std::vector<float> Stations(const BodyDetail& detail) const;
    // What the quad from point `point` to the next is made of, at z.
    Surface SurfaceAt(float z, int point) const;

    float WheelX() const;
    float ArchRadius() const { return shape_.wheelRadius + 0.05f; }

private:
    float HalfWidth(float z) const;
    float Setback(float z, int point) const;

    CarShape shape_;
};

}  // namespace dravelin
