#pragma once

#include "content/cars/mesh_builder.h"

namespace dravelin {

// How a rim looks.
struct RimStyle {
    int spokes = 5;
    float spokeWidth = 0.04f;  // Metres, at the rim.
    bool twin = false;         // Spokes in pairs.
    bool dish = false;         // A deep lip round a flat face.
};

// A wheel about the x axis, centred on the origin: tyre, rim and brake disc. Side +1 is a right-hand wheel, whose
// face looks towards +x.
void AddWheel(MeshBuilder& mesh, float radius, float width, const RimStyle& rim, int segments, float side, bool fine);
// The brake caliper, which does not turn: it grips the disc behind the spokes, towards the rear.
void AddCaliper(MeshBuilder& mesh, float radius, float width, float side);

}  // namespace dravelin
