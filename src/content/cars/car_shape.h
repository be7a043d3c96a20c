#pragma once

#include <string>

#include "content/cars/curve.h"
#include "engine/core/color.h"

namespace dravelin {

enum class GrilleStyle {
    Bars,    // Horizontal slats across a wide opening.
    Mesh,    // A fine honeycomb.
    Split,   // Two openings either side of the centre.
    Slot,    // A thin slot under the bonnet's edge and a big intake below.
    Intake,  // No grille at all, only wide intakes low down: engines at the back.
    Tall,    // Upright vertical bars of an off-roader.
};

// One car's outline and dress, in metres, with z forward from the middle of the body's length.
struct CarShape {
    std::string name;
    float length = 4.5f;
    float width = 1.8f;
    float wheelRadius = 0.33f;
    float wheelWidth = 0.22f;
    float frontAxle = 1.35f;  // z of the axles.
    float rearAxle = -1.3f;
    float floor = 0.17f;  // Height of the underside.
    float track = 0;      // Between the wheels' middles; 0 sets them just inside the body.

    Curve belt;  // z to the height of the waist: the top of doors, bonnet and boot.
    Curve roof;  // z to the height of the roof; where it meets the belt there is no cabin.

    // Glass, by z: the rear screen runs from its foot up to its top, the windscreen from its top down to its foot.
    float rearScreenFoot = -1.6f;
    float rearScreenTop = -0.9f;
    float screenTop = 0.2f;
    float screenFoot = 1.0f;
    float sideGlassRear = -1.0f;  // The side windows' ends.
    float sideGlassFront = 0.9f;
    float pillar = -0.2f;  // The pillar between the side windows; beyond the side glass for two doors.

    float cornerRadius = 0.42f;  // Of the body's corners seen from above.
    float tumblehome = 0.45f;    // How far the cabin leans in, per metre of its height.
    float noseRound = 0.10f;     // How far the top of the nose and of the tail fall back.
    float tailRound = 0.08f;
    float flare = 0.02f;     // Wheel-arch bulge.
    float shoulder = 0.62f;  // Height of the crease along the sides, as a share from the sill to the belt.

    Color paint = Color::Hex(0xB0B4B8);
    int finish = 0;  // 0 gloss, 1 matte, 2 satin, 3 candy.
    Color caliper = Color::Hex(0x3A3C40);
    bool chromeTrim = false;  // Window frames and grille slats in chrome rather than black.
    bool bodySills = false;   // Sills in the body colour.
    GrilleStyle grille = GrilleStyle::Bars;
    float grilleWidth = 0.5f;  // Half width.
    float headLampLength = 0.45f;
    float headLampLow = 6.3f;  // Lamps lie between these points of the cross-section (see body_surface.h).
    float headLampHigh = 7.8f;
    float tailLampLength = 0.32f;
    float tailLampLow = 6.2f;
    float tailLampHigh = 8.2f;
    bool tailBar = false;  // A light strip across the whole tail.
    int spokes = 5;
    int exhausts = 1;         // 0, 1, 2 or 4 tail pipes.
    bool spareWheel = false;  // On the tailgate.
    bool bed = false;         // An open load bed behind the cabin.
    bool roofRails = false;
    bool bonnetScoop = false;  // An air scoop standing on the bonnet.
    bool sideIntakes = false;  // Intakes cut into the flanks ahead of the rear wheels.
    int doors = 4;             // 2 or 4: the lines cut into the sides.
};

}  // namespace dravelin
