/*
 * Turns profiles of x and radius about the x axis to make a wheel, then sets spokes around the
 * hub. With few segments AddWheel stops at two simple shapes; otherwise the fine flag chooses
 * between solid spokes with a brake disc and flat spokes without one. AddCaliper works out its
 * place from its own offsets, so a change to the disc or face in AddWheel must be matched there.
 */
#include "content/cars/wheel_mesh.h"

#include "engine/core/maths.h"

namespace dravelin {

namespace {

constexpr int kCoarseSegments = 8;

}  // namespace

void AddWheel(MeshBuilder& mesh, float radius, float width, const RimStyle& rim, int segments, float side, bool fine) {
    const float r = radius, h = width / 2;
    const float bead = r * 0.7f;
    const auto x = [side](float v) { return v * side; };
    std::vector<Vec2> tyre = {{x(-h), bead},       {x(-h), r * 0.9f},  {x(-h + 0.025f), r * 0.985f},
                              {x(-h + 0.045f), r}, {x(h - 0.045f), r}, {x(h - 0.025f), r * 0.985f},
                              {x(h), r * 0.9f},    {x(h), bead}};
    if (!fine) tyre = {{x(-h), bead}, {x(-h + 0.02f), r}, {x(h - 0.02f), r}, {x(h), bead}};
    // The segment count decides first: at 8 or fewer, the rim style and the fine flag have no
    // effect.
    if (segments <= kCoarseSegments) {
        // Seen from afar: a tyre and a flat face.
        mesh.Lathe({}, {}, {{x(-h), bead}, {x(0), r}, {x(h), bead}}, segments, Surface::Rubber);
        mesh.Lathe({}, {}, {{x(h - 0.01f), 0.0f}, {x(h - 0.01f), bead}}, segments, Surface::Alloy);
        return;
    }
    mesh.Lathe({}, {}, tyre, segments, Surface::Rubber);

    const float face = h - (rim.dish ? 0.05f : 0.02f);
    mesh.Lathe({}, {}, {{x(h - 0.004f), bead + 0.004f}, {x(h - 0.006f), bead * 0.93f}, {x(face), bead * 0.9f}},
               segments, Surface::Alloy);
    // The dark inside of the rim, seen between the spokes, with the brake disc in front of it.
    mesh.Lathe({}, {}, {{x(-h * 0.6f), 0.0f}, {x(-h * 0.6f), bead * 0.9f}}, fine ? segments / 2 : 6, Surface::Grille);
    // The disc stays in front of the dark backing only while width / 2 - 0.09 exceeds -0.3 of the
    // width, so on a wheel wider than about 0.113; a dished rim needs more than 0.15.
    if (fine)
        mesh.Lathe({}, {},
                   {{x(face - 0.07f), r * 0.12f},
                    {x(face - 0.07f), bead * 0.8f},
                    {x(face - 0.05f), bead * 0.8f},
                    {x(face - 0.05f), r * 0.12f}},
                   segments, Surface::Disc);

    const float hubRadius = r * 0.2f;
    mesh.Lathe({}, {}, {{x(face - 0.03f), hubRadius}, {x(face + 0.004f), hubRadius * 0.9f}, {x(face + 0.006f), 0.0f}},
               fine ? 14 : 6, Surface::Alloy);
    // At least three, which also keeps the division below from meeting zero.
    const int spokes = std::max(rim.spokes, 3);
    // Runs from 0.16 to 0.63 of the radius, so a solid spoke starts inside the hub and ends at the
    // rim's inner edge.
    const float length = bead * 0.9f - hubRadius * 0.8f;
    for (int i = 0; i < spokes * (rim.twin ? 2 : 1); ++i) {
        const float pair = rim.twin ? (i % 2 ? 5.0f : -5.0f) : 0.0f;
        // Twin spokes take two turns of the loop per pair. With five pairs, i = 2 and i = 3 both
        // belong to 72 degrees and land at 67 and 77.
        const float angle = 360.0f / static_cast<float>(spokes) * static_cast<float>(rim.twin ? i / 2 : i) + pair;
        const Quat turn = Quat::AngleAxis(angle, kRight);
        const float thickness = rim.twin ? rim.spokeWidth * 0.45f : rim.spokeWidth;
        const Vec3 mid = turn * Vec3{x(face - 0.012f), hubRadius * 0.8f + length / 2, 0};
        if (fine)
            mesh.Box(mid, {0.014f, length / 2, thickness / 2}, Surface::Alloy, turn);
        else
            mesh.Quad(turn * Vec3{x(face), hubRadius, -thickness / 2}, turn * Vec3{x(face), hubRadius, thickness / 2},
                      turn * Vec3{x(face), bead * 0.9f, thickness / 2},
                      turn * Vec3{x(face), bead * 0.9f, -thickness / 2}, {side, 0, 0}, Surface::Alloy);
    }
}

void AddCaliper(MeshBuilder& mesh, float radius, float width, float side) {
    const float face = width / 2 - 0.02f;
    const float inner = face - 0.1f, outer = face - 0.035f;
    // The disc ends at 0.56 of the radius, so the block reaches past its edge yet stays inside the
    // rim at 0.63. Its depth covers the disc of both flat and dished rims.
    const float low = radius * 0.43f, high = radius * 0.62f;
    const std::vector<Vec2> block = {
        {inner * side, low}, {inner * side, high}, {outer * side, high}, {outer * side, low}, {inner * side, low}};
    mesh.Lathe({}, {}, block, 6, Surface::Paint, 285, 55);
}

}  // namespace dravelin
