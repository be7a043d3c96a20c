/*
 * Builds the exterior, lamps and interior of a car as mesh parts, placing them from a body surface
 * that is sampled by z along the car and by t around its cross-section. AddShell lofts the skin
 * and then lays nose, tail and trim over it, while the cabin, lamps, plate position and steering
 * wheel are separate entry points. Thin pieces go through AddSurfacePatch on the flanks and
 * AddCapPatch on the end faces, and their lift decides which layer shows on top. A sign of 1 means
 * the nose and -1 the tail, and a side of 1 or -1 picks the half with positive or negative x. The
 * detail settings thin out grids and drop small parts.
 */
#include "content/cars/body_mesh.h"

#include <algorithm>

#include "engine/core/maths.h"

namespace dravelin {

namespace {

// Door lines stand off the paint by this much along the normal. At zero they would share a plane
// with the loft and flicker.
constexpr float kTrimLift = 0.0025f;
constexpr float kLampTaper = 0.4f;  // Lamps sweep back to this share of their height.
// Distance from the outer skin to the cabin lining, measured inwards along the surface normal.
constexpr float kCabinInset = 0.035f;

// Heights on the end faces: the bumper's top, the crease, the bonnet's or boot's edge.
struct EndLevels {
    float foot, bumper, crease, edge;
};

// Samples four fixed t values of the cross-section at one end of the car. Callers interpolate
// between neighbouring heights, so foot, bumper, crease and edge need to rise in that order.
EndLevels LevelsAt(const BodySurface& body, float sign) {
    const float z = body.EndZ(sign);
    return {body.At(z, 3).y, body.At(z, 4.2f).y, body.At(z, 6).y, body.At(z, 9).y};
}

}  // namespace

float CapLampWidth(const BodySurface& body) {
    return std::min(0.2f, body.CapHalfWidth() * 0.42f);
}

namespace {

// Lofts the two flanks and then closes both ends. The surface callbacks read r + 1 and c + 1, so
// they are meant for quads, of which there is one fewer than points in each direction.
void AddLoft(MeshBuilder& mesh, const BodySurface& body, const BodyDetail& detail) {
    const std::vector<float> z = body.Stations(detail);
    const auto& points = detail.points;
    const int rows = static_cast<int>(z.size()), columns = static_cast<int>(points.size());
    for (float side : {1.0f, -1.0f}) {
        // Mirroring a grid reverses its winding, so the last argument differs between the sides to
        // keep both facing outwards. For the surface, a quad between points 4 and 7 is looked up
        // as section 6.
        mesh.Grid(
            rows, columns,
            [&](int r, int c) {
                return body.At(z[static_cast<size_t>(r)], static_cast<float>(points[static_cast<size_t>(c)]), side);
            },
            [&](int r, int c) {
                // A quad that spans several points of the cross-section takes the surface of its last.
                return body.SurfaceAt((z[static_cast<size_t>(r)] + z[static_cast<size_t>(r + 1)]) / 2,
                                      points[static_cast<size_t>(c + 1)] - 1);
            },
            side > 0);
    }
    // The end faces: rows at the heights of the cross-section's points, straight across.
    const int across = detail.fine ? 4 : 2;
    // The rows use the same t values as the loft's columns, so the outline of the cap follows the
    // edge of the skin. The columns run straight from the right half's point to the left half's.
    for (float sign : {1.0f, -1.0f}) {
        const float zEnd = body.EndZ(sign);
        // Below this height the end face is trim instead of paint, a slightly taller band at the
        // tail than at the nose.
        const float low = LevelsAt(body, sign).foot + (sign > 0 ? 0.11f : 0.13f);
        mesh.Grid(
            columns, across + 1,
            [&](int r, int c) {
                const float t = static_cast<float>(points[static_cast<size_t>(r)]);
                const Vec3 right = body.At(zEnd, t, 1);
                return right + (body.At(zEnd, t, -1) - right) * (static_cast<float>(c) / static_cast<float>(across));
            },
            [&](int r, int) {
                // The middle height of the quad decides its surface, so the border between trim
                // and paint falls on a grid row and not exactly at `low`.
                const float y = (body.At(zEnd, static_cast<float>(points[static_cast<size_t>(r)])).y +
                                 body.At(zEnd, static_cast<float>(points[static_cast<size_t>(r + 1)])).y) /
                                2;
                return y < low ? Surface::Trim : Surface::Paint;
            },
            Vec3{0, (body.Shape().floor + body.Shape().belt.At(zEnd)) / 2, 0});
    }
}

// Spreads the bars evenly by centring one in each equal share of the opening: four bars sit at
// 0.125, 0.375, 0.625 and 0.875 of it. The extents are halves of x1 - x0 and y1 - y0, so callers
// must pass the smaller bound first.
void AddGrilleBars(MeshBuilder& mesh, const BodySurface& body, float x0, float x1, float y0, float y1, int bars,
                   bool vertical, Surface surface) {
    const float sign = 1;
    for (int i = 0; i < bars; ++i) {
        const float f = (static_cast<float>(i) + 0.5f) / static_cast<float>(bars);
        if (vertical) {
            const float x = x0 + (x1 - x0) * f, y = (y0 + y1) / 2;
            // The bar's back face is 0.004 off the cap, just clear of the grille patch at 0.003. A
            // vertical bar is one straight box and takes its depth from its middle height.
            mesh.Box({x, y, body.CapZ(sign, y) + 0.012f}, {0.006f, (y1 - y0) / 2, 0.008f}, surface);
        } else {
            const float y = y0 + (y1 - y0) * f;
            mesh.Box({(x0 + x1) / 2, y, body.CapZ(sign, y) + 0.012f}, {(x1 - x0) / 2, 0.006f, 0.008f}, surface);
        }
    }
}

// The horizontal pieces are longer by t at both ends to fill the corners. The front faces stand
// 0.02 off the cap, level with the fronts of the grille bars.
void AddFrame(MeshBuilder& mesh, const BodySurface& body, float x0, float x1, float y0, float y1, Surface surface) {
    const float t = 0.008f;
    for (float y : {y0, y1})
        mesh.Box({(x0 + x1) / 2, y, body.CapZ(1, y) + 0.01f}, {(x1 - x0) / 2 + t, t, 0.01f}, surface);
    for (float x : {x0, x1})
        mesh.Box({x, (y0 + y1) / 2, body.CapZ(1, (y0 + y1) / 2) + 0.01f}, {t, (y1 - y0) / 2, 0.01f}, surface);
}

// Works upwards from the lower intake to the main grille. The Intake and Split styles return early
// because they replace the common single opening.
void AddNose(MeshBuilder& mesh, const BodySurface& body, const BodyDetail& detail) {
    const CarShape& s = body.Shape();
    const EndLevels l = LevelsAt(body, 1);
    // Half the width left between the head lamps, with a 0.03 gap beside them. A cap half-width of
    // 0.8 has lamps of 0.2 and so limits the grille's half-width to 0.57.
    const float span = body.CapHalfWidth() - CapLampWidth(body) - 0.03f;
    const float gw = std::min(s.grilleWidth, span);
    const Surface slats = s.chromeTrim ? Surface::Chrome : Surface::Trim;
    const int rows = detail.fine ? 3 : 1;
    // Height from the bumper to the crease. The openings are placed as shares of it, so they scale
    // with the nose.
    const float bumperBand = l.crease - l.bumper;
    // A bumper strip across the nose breaks up the face.
    if (detail.fine && s.grille != GrilleStyle::Intake)
        AddCapPatch(mesh, body, 1, -body.CapHalfWidth() * 0.92f, body.CapHalfWidth() * 0.92f, l.bumper - 0.012f,
                    l.bumper + 0.012f, 0.0035f, s.chromeTrim ? Surface::Chrome : Surface::Trim, 1, 4);
    // The lower intake under the plate.
    const float intakeTop = l.bumper + bumperBand * (s.grille == GrilleStyle::Slot ? 0.5f : 0.28f);
    if (s.grille == GrilleStyle::Intake) {
        for (float side : {-1.0f, 1.0f})
            AddCapPatch(mesh, body, 1, side * gw * 0.35f, side * gw * 1.1f, l.foot + 0.03f,
                        l.bumper + bumperBand * 0.55f, 0.003f, Surface::Grille, rows, 2);
        AddCapPatch(mesh, body, 1, -gw * 0.3f, gw * 0.3f, l.foot + 0.03f, l.bumper + 0.02f, 0.003f, Surface::Grille);
        // The lip starts 0.01 inside the cap and ends 0.07 in front of it, so no gap shows where
        // it joins the nose.
        mesh.Box({0, l.foot + 0.02f, body.CapZ(1, l.foot + 0.02f) + 0.03f}, {gw * 1.15f, 0.008f, 0.04f}, Surface::Trim);
        return;
    }
    AddCapPatch(mesh, body, 1, -gw * 1.05f, gw * 1.05f, l.foot + 0.035f, intakeTop, 0.003f, Surface::Grille, rows, 2);
    if (detail.fine) AddGrilleBars(mesh, body, -gw, gw, l.foot + 0.04f, intakeTop, 2, false, Surface::Trim);

    // With bumper, crease and edge at 0.4, 0.6 and 0.8, the usual opening runs from 0.524 to 0.71,
    // above a lower intake that ends at 0.456. Slot starts at 0.62 because its lower intake
    // reaches up to 0.5, and Tall starts at 0.48. A change to one of these shares must keep the
    // two openings apart.
    float y0 = l.bumper + bumperBand * 0.62f, y1 = l.crease + (l.edge - l.crease) * 0.55f;
    if (s.grille == GrilleStyle::Slot) y0 = l.crease + (l.edge - l.crease) * 0.1f;
    if (s.grille == GrilleStyle::Tall) y0 = l.bumper + bumperBand * 0.4f, y1 = l.edge - 0.035f;
    if (s.grille == GrilleStyle::Split) {
        for (float side : {-1.0f, 1.0f}) {
            // On the left half b is less than a, so the bounds are sorted before use. Unsorted,
            // the bars and the frame would get negative half extents.
            const float a = side * 0.035f, b = side * gw;
            AddCapPatch(mesh, body, 1, std::min(a, b), std::max(a, b), y0, y1, 0.003f, Surface::Grille, rows, 2);
            if (detail.fine) {
                AddGrilleBars(mesh, body, std::min(a, b), std::max(a, b), y0, y1, 6, true, slats);
                AddFrame(mesh, body, std::min(a, b), std::max(a, b), y0, y1, Surface::Chrome);
            }
        }
        return;
    }
    AddCapPatch(mesh, body, 1, -gw, gw, y0, y1, 0.003f, Surface::Grille, rows, 3);
    // Coarse detail keeps only the dark patch, without bars or frame.
    if (!detail.fine) return;
    switch (s.grille) {
        case GrilleStyle::Bars:
        case GrilleStyle::Slot:
            AddGrilleBars(mesh, body, -gw, gw, y0, y1, s.grille == GrilleStyle::Slot ? 1 : 4, false, slats);
            break;
        case GrilleStyle::Mesh:
            AddGrilleBars(mesh, body, -gw, gw, y0, y1, 5, false, Surface::Trim);
            AddGrilleBars(mesh, body, -gw, gw, y0, y1, 14, true, Surface::Trim);
            break;
        case GrilleStyle::Tall:
            AddGrilleBars(mesh, body, -gw, gw, y0, y1, 7, true, slats);
            break;
        // Split and Intake do not get here, as they have returned above.
        default:
            break;
    }
    if (s.chromeTrim) AddFrame(mesh, body, -gw, gw, y0, y1, Surface::Chrome);
}

// The tail's counterpart to AddNose. Coarse detail ends after the diffuser, so pipes and spare
// wheel exist only in the fine mesh.
void AddTail(MeshBuilder& mesh, const BodySurface& body, const BodyDetail& detail) {
    const CarShape& s = body.Shape();
    const EndLevels l = LevelsAt(body, -1);
    const float half = body.CapHalfWidth();
    if (detail.fine)
        AddCapPatch(mesh, body, -1, -half * 0.92f, half * 0.92f, l.bumper - 0.012f, l.bumper + 0.012f, 0.0035f,
                    s.chromeTrim ? Surface::Chrome : Surface::Trim, 1, 4);
    // A dark diffuser under the bumper.
    AddCapPatch(mesh, body, -1, -half * 0.75f, half * 0.75f, l.foot + 0.01f, l.foot + 0.09f, 0.003f, Surface::Grille);
    if (!detail.fine) return;
    const float pipeY = l.foot + 0.06f;
    // Stays empty for counts other than 1, 2 and 4, and then no pipe is drawn. A single pipe goes
    // on the negative x side.
    std::vector<float> pipes;
    if (s.exhausts == 1) pipes = {-half * 0.55f};
    if (s.exhausts == 2) pipes = {-half * 0.6f, half * 0.6f};
    if (s.exhausts == 4) pipes = {-half * 0.7f, -half * 0.52f, half * 0.52f, half * 0.7f};
    // Turns the lathe's axis to lie along the car, with positive profile distances pointing to the
    // rear. Profile points are pairs of distance along the axis and radius.
    const Quat along = Quat::Euler(0, 90, 0);
    for (float x : pipes) {
        const float z = body.CapZ(-1, pipeY) - 0.02f;
        mesh.Lathe({x, pipeY, z}, along, {{-0.08f, 0.034f}, {0.04f, 0.036f}, {0.045f, 0.03f}}, 12, Surface::Chrome);
        // A dark disc set 0.015 inside the mouth makes the pipe look hollow. Its radius of 0.028
        // stays within the rim's 0.03.
        mesh.Lathe({x, pipeY, z}, along, {{0.03f, 0.0f}, {0.03f, 0.028f}}, 12, Surface::Grille);
    }
    if (s.spareWheel) {
        // The tyre is 0.1 thick to either side of its centre, so an offset of 0.11 leaves a gap of
        // 0.01 to the tail.
        const float y = (l.crease + l.edge) / 2, z = body.CapZ(-1, y) - 0.11f;
        const float r = s.wheelRadius * 0.95f;
        mesh.Lathe(
            {0, y, z}, along,
            {{-0.1f, r * 0.62f}, {-0.1f, r * 0.92f}, {-0.07f, r}, {0.07f, r}, {0.1f, r * 0.92f}, {0.1f, r * 0.62f}},
            detail.wheelSegments, Surface::Rubber);
        // Closes the hole that the tyre's profile leaves inside 0.62 of its radius. The disc lies
        // 0.03 deeper than the tyre's outer face, like a wheel in its rim.
        mesh.Lathe({0, y, z}, along, {{0.07f, 0.0f}, {0.07f, r * 0.62f}}, detail.wheelSegments, Surface::Trim);
    }
}

void AddDoorLines(MeshBuilder& mesh, const BodySurface& body) {
    const CarShape& s = body.Shape();
    const float arch = body.ArchRadius();
    // The front line takes whichever limit lies further back, so it stays behind the foot of the
    // windscreen and clear of the front arch. With a screen foot of 0.9, an axle at 1.3 and an
    // arch of 0.36, the limits are 0.8 and 0.86, and 0.8 wins.
    const float front = std::min(s.screenFoot - 0.1f, s.frontAxle - arch - 0.08f);
    std::vector<float> lines = {front};
    std::vector<float> handles;
    if (s.doors == 4) {
        lines.push_back(s.pillar + 0.02f);
        lines.push_back(std::max(s.rearAxle + arch + 0.1f, s.sideGlassRear + 0.05f));
        handles = {s.pillar - 0.12f, lines.back() + 0.12f};
    } else {
        lines.push_back(std::max(s.rearAxle + arch + 0.12f, s.sideGlassRear + 0.1f));
        // Reads the rear line just pushed, so the order matters. The handle reaches 0.07 to either
        // side of its centre and therefore begins 0.07 ahead of that line.
        handles = {lines.back() + 0.14f};
    }
    for (float side : {1.0f, -1.0f}) {
        for (float z : lines)
            AddSurfacePatch(mesh, body, z - 0.003f, z + 0.003f, 3.7f, 9.0f, side, 1, 5, kTrimLift, Surface::Trim);
        for (float z : handles)
            AddSurfacePatch(mesh, body, z - 0.07f, z + 0.07f, 7.9f, 8.2f, side, 1, 1, 0.006f, Surface::Chrome);
    }
}

void AddMirrors(MeshBuilder& mesh, const BodySurface& body, const BodyDetail& detail) {
    const CarShape& s = body.Shape();
    const float z = s.sideGlassFront - 0.06f;
    // Sampled on one side only and mirrored through x below, which keeps the pair symmetrical.
    const Vec3 root = body.At(z, 10, 1);
    for (float side : {1.0f, -1.0f}) {
        const Vec3 centre{side * (root.x + 0.075f), root.y + 0.07f, z};
        mesh.RoundedBox(centre, {0.075f, 0.05f, 0.045f}, 0.035f, Surface::Paint, {}, detail.fine ? 2 : 1);
        // The arm starts 0.005 inside the body and ends within the housing, so both joints are
        // hidden.
        mesh.Box({side * (root.x + 0.025f), root.y + 0.035f, z + 0.01f}, {0.03f, 0.012f, 0.02f}, Surface::Trim);
        // The glass lies 0.001 behind the housing's rear face, which is 0.045 from its centre.
        // Level with that face it would flicker.
        if (detail.fine)
            mesh.Quad({centre.x - side * 0.06f, centre.y - 0.035f, z - 0.046f},
                      {centre.x + side * 0.06f, centre.y - 0.035f, z - 0.046f},
                      {centre.x + side * 0.06f, centre.y + 0.035f, z - 0.046f},
                      {centre.x - side * 0.06f, centre.y + 0.035f, z - 0.046f}, {0, 0, -1}, Surface::Chrome);
    }
}

void AddScoop(MeshBuilder& mesh, const BodySurface& body, const BodyDetail& detail) {
    const CarShape& s = body.Shape();
    const float z = s.screenFoot * 0.35f + s.frontAxle * 0.65f;
    const float y = s.roof.At(z) > s.belt.At(z) + 0.03f ? s.roof.At(z) : s.belt.At(z) + 0.03f;
    // Pitch of the bonnet in degrees, from belt heights 0.4 apart. A belt that drops by 0.04 over
    // that distance gives about 5.7, which dips the front of the scoop.
    const float slope = std::atan2(s.belt.At(z - 0.2f) - s.belt.At(z + 0.2f), 0.4f) * kDegreesPerRadian;
    const Quat tilt = Quat::Euler(slope, 0, 0);
    mesh.RoundedBox({0, y + 0.02f, z}, {0.26f, 0.05f, 0.3f}, 0.04f, Surface::Paint, tilt, detail.fine ? 3 : 1);
    // The offset is rotated by the same tilt as the scoop, so the dark mouth stays on its front
    // face at any slope.
    mesh.Box(Vec3{0, y + 0.035f, z} + tilt * Vec3{0, 0, 0.3f}, {0.2f, 0.025f, 0.004f}, Surface::Grille, tilt);
}

// The patch begins 0.06 ahead of the rear arch. With taperAtZ0 false it keeps its full height
// there and narrows to 35% towards the front.
void AddSideIntakes(MeshBuilder& mesh, const BodySurface& body) {
    const CarShape& s = body.Shape();
    const float z0 = s.rearAxle + body.ArchRadius() + 0.06f;
    for (float side : {1.0f, -1.0f})
        AddSurfacePatch(mesh, body, z0, z0 + 0.5f, 5.2f, 7.6f, side, 4, 3, 0.003f, Surface::Grille, 0.35f, false);
}

// Approximates the curve of the roof with straight boxes laid end to end, so more pieces follow it
// more closely.
void AddRoofRails(MeshBuilder& mesh, const BodySurface& body) {
    const CarShape& s = body.Shape();
    const float z0 = s.rearScreenTop + 0.1f, z1 = s.screenTop - 0.05f;
    constexpr int kPieces = 6;
    for (float side : {1.0f, -1.0f}) {
        for (int i = 0; i < kPieces; ++i) {
            const float za = z0 + (z1 - z0) * static_cast<float>(i) / kPieces;
            const float zb = z0 + (z1 - z0) * static_cast<float>(i + 1) / kPieces;
            const Vec3 a = body.At(za, 12.6f, side), b = body.At(zb, 12.6f, side);
            // Only the pitch is followed. A positive angle means that the roof falls towards the
            // front.
            const Quat slope = Quat::Euler(std::atan2(a.y - b.y, b.z - a.z) * kDegreesPerRadian, 0, 0);
            // The extra 0.005 at both ends makes neighbouring pieces overlap, which hides the
            // wedge that opens where the slope changes.
            mesh.Box((a + b) / 2 + Vec3{0, 0.04f, 0}, {0.014f, 0.012f, (b - a).Length() / 2 + 0.005f}, Surface::Trim,
                     slope);
        }
        // The feet reach from 0.002 below the roof to 0.042 above it and so run into the rail,
        // whose underside is at 0.028.
        for (float z : {z0 + 0.05f, z1 - 0.05f})
            mesh.Box(body.At(z, 12.6f, side) + Vec3{0, 0.02f, 0}, {0.012f, 0.022f, 0.03f}, Surface::Trim);
    }
}

}  // namespace

// Rows run along z and columns along t. Both count quads and are divisors, so they must be at
// least 1.
void AddSurfacePatch(MeshBuilder& mesh, const BodySurface& body, float z0, float z1, float t0, float t1, float side,
                     int rows, int columns, float lift, Surface surface, float taper, bool taperAtZ0) {
    const float zMid = (z0 + z1) / 2, tMid = (t0 + t1) / 2;
    // A point one unit beneath the middle of the patch tells the grid which way is inwards, so the
    // patch faces outwards on either side of the car.
    const Vec3 inside = body.At(zMid, tMid, side) - body.NormalAt(zMid, tMid, side);
    mesh.Grid(
        rows + 1, columns + 1,
        [&](int r, int c) {
            const float f = static_cast<float>(r) / static_cast<float>(rows);
            const float z = z0 + (z1 - z0) * f;
            // Share of the t range kept at this row. The square root widens it quickly near the
            // narrow end: with a taper of 0.4, a quarter of the way along keeps 0.7. A taper of 1
            // leaves the range constant.
            const float keep = Lerp(taper, 1.0f, taperAtZ0 ? std::sqrt(f) : std::sqrt(1 - f));
            // The range narrows towards its upper edge, as a lamp's lower line runs on while its top sweeps down.
            const float top = t0 + (t1 - t0) * keep;
            const float t = t0 + (top - t0) * static_cast<float>(c) / static_cast<float>(columns);
            return body.At(z, t, side) + body.NormalAt(z, t, side) * lift;
        },
        [surface](int, int) { return surface; }, inside);
}

// Depth is looked up for each row's height, so the patch follows the rake of the end face. The
// lift acts along z, and multiplying it by sign moves it away from the car at both ends.
void AddCapPatch(MeshBuilder& mesh, const BodySurface& body, float sign, float x0, float x1, float y0, float y1,
                 float lift, Surface surface, int rows, int columns) {
    mesh.Grid(
        rows + 1, columns + 1,
        [&](int r, int c) {
            const float y = y0 + (y1 - y0) * static_cast<float>(r) / static_cast<float>(rows);
            const float x = x0 + (x1 - x0) * static_cast<float>(c) / static_cast<float>(columns);
            return Vec3{x, y, body.CapZ(sign, y) + sign * lift};
        },
        [surface](int, int) { return surface; }, Vec3{(x0 + x1) / 2, (y0 + y1) / 2, 0});
}

// The shared source for seat, eye, wheel and dashboard positions. AddCabin places its furniture
// from it, so a change here moves the view and the interior together.
DriverPlace DriverPlaceOf(const BodySurface& body) {
    const CarShape& s = body.Shape();
    // Negative x is the left side. A width of 1.7 puts the driver 0.34 from the middle, and from
    // 1.85 upwards the offset stays at 0.37.
    const float x = -std::min(0.37f, s.width * 0.2f);
    const float tubRear = std::max(s.rearScreenFoot, s.sideGlassRear - 0.3f);
    // The seat wants to be 1.05 behind the foot of the windscreen but keeps 0.42 from the rear of
    // the cabin. With a foot at 0.9 and the rear at -0.5, the second limit wins and gives -0.08.
    const float z = std::max(s.screenFoot - 1.05f, tubRear + 0.42f);
    const float belt = s.belt.At(z);
    // Normally 0.45 below the belt, but at least 0.22 above the floor on shallow bodies.
    const float cushion = std::max(s.floor + 0.22f, belt - 0.45f);
    DriverPlace place;
    place.seat = {x, cushion, z};
    place.eye = {x, cushion + 0.66f, z - 0.08f};
    place.wheel = {x, belt + 0.02f, z + 0.47f};
    place.dashboard = {0, s.belt.At(s.screenFoot - 0.18f) + 0.05f, s.screenFoot - 0.18f};
    return place;
}

void AddShell(MeshBuilder& mesh, const BodySurface& body, const BodyDetail& detail) {
    const CarShape& s = body.Shape();
    // Darkens the skin towards the floor: 0.6 at floor level, 0.8 a quarter of a unit up and full
    // brightness from half a unit. It must be set before the loft is added.
    mesh.SetShade([&s](Vec3 p) { return Lerp(0.6f, 1.0f, SmoothStep(s.floor, s.floor + 0.5f, p.y)); });
    AddLoft(mesh, body, detail);
    // Clears the shade so that the parts added below keep their full brightness. The function also
    // holds a reference to the shape and should not outlive this call.
    mesh.SetShade({});
    AddNose(mesh, body, detail);
    AddTail(mesh, body, detail);
    if (detail.mirrors) AddMirrors(mesh, body, detail);
    // Dark surrounds, larger than the lamps by 0.018. A lens drawn over them needs a lift above
    // 0.0022 to show.
    if (detail.fine)
        for (Lamp lamp : {Lamp::Head, Lamp::Tail, Lamp::Brake})
            AddLamp(mesh, body, detail, lamp, Surface::Grille, 0.018f, 0.0022f);
    if (detail.fine) AddDoorLines(mesh, body);
    if (s.roofRails && detail.fine) AddRoofRails(mesh, body);
    // The mirrors flag also gates the scoop and the side intakes, so these last down to a coarser
    // level than the fine trim.
    if (s.bonnetScoop && detail.mirrors) AddScoop(mesh, body, detail);
    if (s.sideIntakes && detail.mirrors) AddSideIntakes(mesh, body);
}

// Lines the shell from inside, closes it at front and rear, and then adds the furniture. The
// cockpit flag asks for a denser lining, rounder furniture and the instruments.
void AddCabin(MeshBuilder& mesh, const BodySurface& body, const BodyDetail& detail, bool cockpit) {
    const CarShape& s = body.Shape();
    const float front = s.screenFoot - 0.02f;
    const float rear = std::max(s.rearScreenFoot + 0.02f, s.sideGlassRear - 0.3f);
    const int rows = cockpit ? 18 : (detail.fine ? 9 : 4);
    const auto inset = [&](float z, float t, float side) {
        return body.At(z, t, side) - body.NormalAt(z, t, side) * kCabinInset;
    };
    const auto zOf = [&](int r) { return rear + (front - rear) * static_cast<float>(r) / static_cast<float>(rows); };
    for (float side : {1.0f, -1.0f}) {
        mesh.Grid(
            rows + 1, BodySurface::kSectionPoints,
            [&](int r, int c) { return inset(zOf(r), static_cast<float>(c), side); },
            [&](int r, int c) {
                // The middle of the quad decides whether it lies behind glass. There the callback
                // returns Surface::Count, so the lining gets no interior surface across a window.
                const float z = (zOf(r) + zOf(r + 1)) / 2;
                return body.SurfaceAt(z, c) == Surface::Glass ? Surface::Count : Surface::Interior;
            },
            side < 0);
    }
    // The bulkheads behind the seats and under the windscreen, up to the belt.
    for (float z : {front, rear}) {
        // The exact comparison works because z is a copy of `front` or `rear`. The reference point
        // then lies 5 beyond the bulkhead, outside the cabin, which turns its face towards the
        // seats.
        const float facing = z == front ? 1.0f : -1.0f;
        mesh.Grid(
            10, 3,
            [&](int r, int c) {
                const Vec3 right = inset(z, static_cast<float>(r), 1);
                return right + (inset(z, static_cast<float>(r), -1) - right) * (static_cast<float>(c) / 2);
            },
            [](int, int) { return Surface::Interior; }, Vec3{0, s.belt.At(z), z + facing * 5});
    }

    const DriverPlace driver = DriverPlaceOf(body);
    const float seatX = std::abs(driver.seat.x);
    const int steps = cockpit ? 3 : (detail.fine ? 2 : 1);
    std::vector<float> seatRows = {driver.seat.z};
    // A second row appears only if it ends up more than 0.3 ahead of the rear bulkhead.
    if (detail.fine && s.doors == 4 && driver.seat.z - 0.85f > rear + 0.3f) seatRows.push_back(driver.seat.z - 0.85f);
    for (float z : seatRows)
        for (float side : {-1.0f, 1.0f}) {
            // Low roofs get low seats: the back and headrest shrink to the headroom.
            const float headroom = s.roof.At(z - 0.3f) - driver.seat.y;
            // Full height needs a headroom of 0.95. At 0.76 the back shrinks to 0.8 of its size,
            // and below about 0.52 it stays at 0.55, however low the roof.
            const float fit = Clamp(headroom / 0.95f, 0.55f, 1.0f);
            const Vec3 cushion{side * seatX, driver.seat.y, z};
            mesh.RoundedBox(cushion, {0.22f, 0.06f, 0.25f}, 0.05f, Surface::Interior, {}, steps);
            const Quat lean = Quat::Euler(-14, 0, 0);
            // Scaling the offset along with the height keeps the foot of the back just above the
            // cushion's centre while its top comes down.
            mesh.RoundedBox(cushion + Vec3{0, 0.32f * fit, -0.27f}, {0.22f, 0.3f * fit, 0.07f}, 0.06f,
                            Surface::Interior, lean, steps);
            if (detail.fine)
                mesh.RoundedBox(cushion + Vec3{0, 0.7f * fit, -0.36f}, {0.12f, 0.08f, 0.05f}, 0.04f, Surface::Interior,
                                lean, steps);
        }
    // Dashboard.
    const float halfWidth = body.At(driver.dashboard.z, 9).x - 0.12f;
    // The box hangs down from the dashboard position, which therefore marks its upper surface.
    mesh.RoundedBox(driver.dashboard + Vec3{0, -0.1f, 0}, {halfWidth, 0.1f, 0.17f}, 0.06f, Surface::Interior, {},
                    steps);
    if (cockpit) {
        mesh.RoundedBox(driver.dashboard + Vec3{0, -0.35f, -0.35f}, {0.12f, 0.14f, 0.3f}, 0.04f, Surface::Interior, {},
                        2);
        const Vec3 binnacle{driver.wheel.x, driver.dashboard.y + 0.01f, driver.dashboard.z - 0.12f};
        mesh.RoundedBox(binnacle, {0.2f, 0.05f, 0.08f}, 0.035f, Surface::Interior, {}, 2);
        for (float dx : {-0.085f, 0.085f}) {
            // The dials sit 0.005 off the binnacle's rear face, towards the driver. The chrome
            // ring narrows to 0.06 and so covers the edge of the 0.065 disc.
            const Vec3 centre = binnacle + Vec3{dx, -0.03f, -0.085f};
            mesh.Lathe(centre, Quat::Euler(0, 90, 0) * Quat::Euler(0, 0, 0), {{0.0f, 0.0f}, {0.0f, 0.065f}}, 20,
                       Surface::Grille);
            mesh.Lathe(centre, Quat::Euler(0, 90, 0), {{-0.01f, 0.066f}, {0.004f, 0.068f}, {0.004f, 0.06f}}, 20,
                       Surface::Chrome);
        }
    }
}

// At the front, 42% of the way from bumper to crease falls between the usual lower intake, which
// ends at 28%, and the main grille from 62%. The 0.006 offset clears the patches beneath.
Vec3 PlatePosition(const BodySurface& body, float sign) {
    const EndLevels l = LevelsAt(body, sign);
    const float y = sign > 0 ? l.bumper + (l.crease - l.bumper) * 0.42f : l.bumper + (l.crease - l.bumper) * 0.5f;
    return {0, y, body.CapZ(sign, y) + sign * 0.006f};
}

// Draws a lamp as a lens or, with a positive `grow`, as its larger surround. Using one routine for
// both keeps their outlines matched.
void AddLamp(MeshBuilder& mesh, const BodySurface& body, const BodyDetail& detail, Lamp lamp, Surface surface,
             float grow, float lift) {
    const CarShape& s = body.Shape();
    const float half = body.HalfLength();
    const float capHalf = body.CapHalfWidth();
    const float capLamp = CapLampWidth(body);
    const int rows = detail.fine ? 6 : 2, columns = detail.fine ? 3 : 1;
    // Turns a t value into a height on the end face, so the part of a lamp on the cap lines up
    // with the part on the flank.
    const auto yAt = [&](float sign, float t) { return body.At(body.EndZ(sign), t).y; };
    const float half0 = half;
    // Patches grown by `grow` on every side, for the dark surrounds under the lenses.
    const auto Patch = [&](float z0, float z1, float t0, float t1, float side, int r, int c, float l, Surface s,
                           float taper = 1, bool atZ0 = true) {
        // Growth stops at the ends of the car, beyond which there is no flank to sample. In t the
        // margin is multiplied by 5, since t counts section points and not lengths: 0.018 becomes
        // 0.09.
        AddSurfacePatch(mesh, body, std::max(z0 - grow, -half0), std::min(z1 + grow, half0), t0 - grow * 5,
                        t1 + grow * 5, side, r, c, l, s, taper, atZ0);
    };
    const auto Cap = [&](float sign, float x0, float x1, float y0, float y1, float l, Surface s, int r = 1, int c = 1) {
        AddCapPatch(mesh, body, sign, x0 - grow, x1 + grow, y0 - grow, y1 + grow, l, s, r, c);
    };
    const auto both = [&](const std::function<void(float side)>& draw) {
        draw(1);
        draw(-1);
    };
    switch (lamp) {
        case Lamp::Head:
            both([&](float side) {
                Patch(half - s.headLampLength, half, s.headLampLow, s.headLampHigh, side, rows, columns, lift, surface,
                      kLampTaper, true);
                // The left side swaps the order of the two edges. Cap widens x0 downwards and x1
                // upwards, so unsorted edges would shrink the patch instead.
                const float a = side * (capHalf - capLamp), b = side * capHalf;
                Cap(1, std::min(a, b), std::max(a, b), yAt(1, s.headLampLow), yAt(1, s.headLampHigh), lift, surface, 2,
                    2);
            });
            break;
        case Lamp::Tail:
        case Lamp::Brake: {
            // Tail and brake lamps share one area, split at its middle height: the tail lamp has
            // the upper half and the brake lamp the lower. Only the tail lamp tapers, as the taper
            // pulls down the upper edge and would open a gap between them.
            const float mid = (s.tailLampLow + s.tailLampHigh) / 2;
            const float t0 = lamp == Lamp::Tail ? mid : s.tailLampLow, t1 = lamp == Lamp::Tail ? s.tailLampHigh : mid;
            both([&](float side) {
                Patch(-half, -half + s.tailLampLength, t0, t1, side, rows, columns, lift, surface,
                      lamp == Lamp::Tail ? kLampTaper : 1.0f, false);
                const float a = side * (capHalf - capLamp), b = side * capHalf;
                Cap(-1, std::min(a, b), std::max(a, b), yAt(-1, t0), yAt(-1, t1), lift, surface, 1, 2);
            });
            if (lamp == Lamp::Tail && s.tailBar) {
                // The bar fills the space between the two lamps, 0.025 high and just below their
                // upper edge.
                const float top = yAt(-1, s.tailLampHigh);
                Cap(-1, -(capHalf - capLamp), capHalf - capLamp, top - 0.035f, top - 0.01f, lift, surface, 1, 4);
            }
            break;
        }
        case Lamp::Reverse:
            both([&](float side) {
                // A patch 0.08 wide, 0.02 inwards from the tail lamp, on the end face only.
                const float a = side * (capHalf - capLamp - 0.1f), b = side * (capHalf - capLamp - 0.02f);
                const float y = yAt(-1, s.tailLampLow);
                Cap(-1, std::min(a, b), std::max(a, b), y, y + 0.05f, lift, surface);
            });
            break;
        case Lamp::IndicatorLeft:
        case Lamp::IndicatorRight: {
            // One call lights a single side of the car, with a patch on the front flank and
            // another at the rear, both below the main lamps.
            const float side = lamp == Lamp::IndicatorLeft ? -1.0f : 1.0f;
            Patch(half - 0.22f, half, s.headLampLow - 0.5f, s.headLampLow - 0.1f, side, 2, 1, lift, surface);
            Patch(-half, -half + 0.16f, s.tailLampLow - 0.42f, s.tailLampLow - 0.06f, side, 2, 1, lift, surface);
            break;
        }
    }
}

// Built around the origin with its axis along z and without reference to a body, so the caller has
// to move it into place.
void AddSteeringWheel(MeshBuilder& mesh, bool fine) {
    const int segments = fine ? 28 : 10;
    const float radius = 0.18f, tube = 0.018f;
    std::vector<Vec2> ring;
    const int around = fine ? 6 : 4;
    // Runs to `around` inclusive to repeat the first point, which closes the tube: six sides need
    // seven points.
    for (int i = 0; i <= around; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(around);
        ring.push_back({std::cos(a) * tube, radius + std::sin(a) * tube});
    }
    mesh.Lathe({}, Quat::Euler(0, 90, 0), ring, segments, Surface::Interior);
    const int spokes = fine ? 3 : 2;
    for (int i = 0; i < spokes; ++i) {
        // Fine wheels have spokes at 90, 210 and 330 degrees, coarse ones a single upright bar
        // from 90 and 270.
        const float angle = fine ? 90.0f + 120.0f * static_cast<float>(i) : 90.0f + 180.0f * static_cast<float>(i);
        const Quat turn = Quat::Euler(0, 0, angle);
        // The box is centred at half the radius and is as long as the radius, so it reaches from
        // the hub to the ring. The turn has to be applied to both its offset and its orientation.
        mesh.Box(turn * Vec3{radius / 2, 0, 0.012f}, {radius / 2, 0.014f, 0.008f}, Surface::Interior, turn);
    }
    mesh.Lathe({0, 0, 0.015f}, Quat::Euler(0, 90, 0), {{-0.02f, 0.0f}, {-0.02f, 0.05f}, {0.02f, 0.055f}}, fine ? 14 : 6,
               Surface::Interior);
}

}  // namespace dravelin
