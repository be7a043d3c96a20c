/*
 * Builds the meshes of one stretch of highway, with z running from 0 to kChunkLength within the
 * chunk. ChunkMeshes lays the road segment by segment, then has Surroundings add what stands
 * beside it. Road, signs and trees share one builder, while hills and buildings go to a separate
 * builder for each side. The slot seeds the random numbers and places the chunk in the hills'
 * repeating pattern, so the same look, slot and coarse flag give the same meshes. The coarse flag
 * trades detail for fewer triangles.
 */
#include "content/world/highway_chunk.h"

#include <array>
#include <cmath>
#include <numbers>

#include "content/world/highway_look.h"
#include "content/world/scenery_builder.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"

namespace dravelin::world {

namespace {

constexpr float kLineWidth = 0.15f;  // m
constexpr float kDashLength = 3;     // m
constexpr float kDashPeriod = 12;    // m
constexpr float kRailBeam = 0.32f;   // m tall
constexpr float kRailDepth = 0.3f;   // m
constexpr float kPostSpacing = 4;    // m
constexpr float kPoleOffset = kHalfRoadWidth + kShoulder + 1.2f;
constexpr float kPoleHeight = 9;    // m
constexpr float kArmLength = 2.2f;  // m
constexpr float kVergeWidth = 55;   // m of flat ground beyond the shoulder
constexpr float kHillStep = 24;     // m along the road between rows of the hills
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// The builders of what lies beyond the lamps' reach, left and right.
using Beyond = std::array<SceneryBuilder, 2>;

// Alpha is kept. Factors above 1 brighten, and nothing is clamped here.
Color Shade(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a};
}

// Heights of the hills that rise beyond the verges. Every wave fits the scenery period, so the last chunk meets the
// first again.
float HillHeight(float side, float x, float z) {
    // u makes one full turn per scenery period. The waves below multiply it by 1, 3 and 7; a
    // factor that is not whole would leave a step where the pattern repeats.
    const float u = z / kSceneryPeriod * kTwoPi;
    const float rise = std::clamp((std::abs(x) - kHalfRoadWidth - kVergeWidth) / 120, 0.0f, 1.0f);
    const float phase = side > 0 ? 1.3f : 0.0f;
    const float wave = 0.55f + 0.25f * std::sin(u + phase) + 0.2f * std::sin(3 * u + 2 * phase + x * 0.004f) +
                       0.12f * std::sin(7 * u - phase + x * 0.01f);
    // Halfway up the rise with a wave of 0.55, the height is 0.5 * (14 + 80 * 0.55 * 0.7), about
    // 22 m. At rise 0 it is 0, so the hills start from flat ground.
    return rise * (14 + 80 * wave * (0.4f + 0.6f * rise));
}

void Segment(SceneryBuilder& b, const HighwayLook& look, float z0, bool coarse) {
    const float z1 = z0 + kSegmentLength;
    const float edge = kHalfRoadWidth + kShoulder;
    b.Flat(kAsphalt, -kHalfRoadWidth, kHalfRoadWidth, z0, z1, 0, look.asphalt);
    for (const float side : {-1.0f, 1.0f}) {
        const float inner = side * kHalfRoadWidth, outer = side * edge;
        b.Flat(kAsphalt, std::min(inner, outer), std::max(inner, outer), z0, z1, 0, look.shoulder);
        const float x = side * kHalfRoadWidth;
        // Paint lies 1 cm above the asphalt and the verge 5 cm below it, as surfaces at equal
        // height would flicker through each other.
        b.Flat(kMatte, x - kLineWidth / 2, x + kLineWidth / 2, z0, z1, 0.01f, look.paint);
        // The verge, a shade darker away from the road.
        const float mid = side * (edge + 12), far = side * (edge + kVergeWidth);
        b.Flat(kMatte, std::min(outer, mid), std::max(outer, mid), z0, z1, -0.05f, look.verge);
        b.Flat(kMatte, std::min(mid, far), std::max(mid, far), z0, z1, -0.05f, look.vergeFar);
    }
    for (int lane = 1; lane < PlainRoad::kLanes; ++lane) {
        const float x = -kHalfRoadWidth + PlainRoad::kLaneWidth * static_cast<float>(lane);
        // The middle line is double and solid: the two directions meet there.
        if (lane == PlainRoad::kLanes / 2) {
            // Two stripes of 0.1 m with a gap of 0.1 m between them, from 0.15 m left of the
            // middle to 0.15 m right of it.
            b.Flat(kMatte, x - kLineWidth, x - kLineWidth / 3, z0, z1, 0.01f, look.paint);
            b.Flat(kMatte, x + kLineWidth / 3, x + kLineWidth, z0, z1, 0.01f, look.paint);
            continue;
        }
        if (coarse) continue;
        // Dashes are counted from the segment's start, so their rhythm runs on evenly only while
        // kSegmentLength is a whole multiple of kDashPeriod. The same goes for the rail posts and
        // kPostSpacing.
        for (float z = z0; z < z1; z += kDashPeriod) {
            b.Flat(kMatte, x - kLineWidth / 2, x + kLineWidth / 2, z, z + kDashLength, 0.01f, look.paint);
        }
    }
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * kRailOffset;
        b.Box(kMetal, {x - kRailDepth / 2, kRailHeight - kRailBeam, z0}, {x + kRailDepth / 2, kRailHeight, z1});
        if (!coarse) {
            for (float z = z0; z < z1; z += kPostSpacing) {
                b.Box(kMetal, {x - 0.08f, 0, z}, {x + 0.08f, kRailHeight - kRailBeam, z + 0.16f});
            }
        }
        // The arm reaches back towards the road: the pole stands 1.2 m outside the shoulder and
        // the arm is 2.2 m long, so the lamp hangs 1 m inside the shoulder's outer edge.
        const float poleX = side * kPoleOffset, armEnd = poleX - side * kArmLength;
        // The two sides' lamps alternate, half a segment apart.
        const float z = side < 0 ? z0 : z0 + kSegmentLength / 2;
        b.Prism(kMetal, {poleX, 0, z}, kPoleHeight, 0.16f, 0.1f, coarse ? 4 : 6, kWhite);
        // The arm runs towards lower x on the right and higher x on the left; the minimum and
        // maximum keep the box's corners in order on both sides.
        b.Box(kMetal, {std::min(poleX, armEnd), kPoleHeight - 0.15f, z - 0.08f},
              {std::max(poleX, armEnd), kPoleHeight, z + 0.08f});
        b.Box(kGlow, {armEnd - 0.4f, kPoleHeight - 0.32f, z - 0.22f}, {armEnd + 0.4f, kPoleHeight - 0.12f, z + 0.22f},
              look.lampHead);
        // A black pool colour means the lamps cast no light on the road. This skips the rest of
        // the loop's body, so anything needed for every look belongs above it.
        if (look.lampPool.r + look.lampPool.g + look.lampPool.b <= 0) continue;
        if (look.wetStreaks) {
            // A wet road shows each lamp as a long streak reaching towards the viewer.
            b.Pool(kLightPool, {armEnd, 0.02f, z - 5}, 0.8f, 9, look.lampPool, 8);
        } else {
            b.Pool(kLightPool, {armEnd - side * 2.5f, 0.02f, z}, 7.5f, 10, look.lampPool, 14);
        }
    }
}

// The coarse form has fewer sides and parts but draws the same random numbers, so the trees that
// follow keep their places and sizes.
void Tree(SceneryBuilder& b, const HighwayLook& look, Random& random, Vec3 at, bool coarse) {
    const float size = random.Range(0.75f, 1.35f);
    const float tint = random.Range(0.82f, 1.15f);
    if (random.Value() < 0.5f) {
        // A conifer: two stacked cones on a short trunk.
        b.Prism(kMatte, at, 2 * size, 0.25f * size, 0.2f * size, 4, look.trunk);
        const Color needles = Shade(look.treeNeedles, tint);
        b.Prism(kMatte, at + Vec3{0, 1.5f * size, 0}, 6 * size, 2.4f * size, 0, coarse ? 4 : 7, needles);
        // The upper cone starts at 4.5 sizes, inside the lower one that reaches 7.5, and ends at
        // 9.5. Without it a coarse conifer is shorter.
        if (!coarse) b.Prism(kMatte, at + Vec3{0, 4.5f * size, 0}, 5 * size, 1.7f * size, 0, 6, Shade(needles, 1.1f));
    } else {
        // A broadleaf: a crown that swells and closes over a taller trunk.
        b.Prism(kMatte, at, 3 * size, 0.3f * size, 0.22f * size, 4, look.trunk);
        const Color leaves = Shade(look.treeLeaves, tint);
        const int sides = coarse ? 5 : 7;
        const float r = random.Range(2.2f, 3.2f) * size;
        b.Prism(kMatte, at + Vec3{0, 2.4f * size, 0}, 2.2f * size, 0.6f * r, r, sides, Shade(leaves, 0.85f));
        // The pieces meet at equal radii, r here and 0.45 r at the cap, so the crown has no
        // ledges. The coarse crown closes to a point here, as it gets no cap.
        b.Prism(kMatte, at + Vec3{0, 4.6f * size, 0}, 2.6f * size, r, coarse ? 0 : 0.45f * r, sides, leaves);
        if (!coarse) b.Prism(kMatte, at + Vec3{0, 7.2f * size, 0}, 0.8f * size, 0.45f * r, 0, sides, leaves);
    }
}

void Hills(Beyond& beyond, const HighwayLook& look, float patternZ, bool coarse) {
    // Distances from the road's middle, starting where the verge ends. Coarse and fine hills share
    // these columns, so their edges agree where two chunks meet.
    constexpr std::array<float, 6> kColumns{kHalfRoadWidth + kShoulder + kVergeWidth, 110, 170, 250, 360, 520};
    // kChunkLength has to be a multiple of this step, 48 m when coarse, for the last row to end
    // exactly at the chunk's border.
    const float step = coarse ? 2 * kHillStep : kHillStep;
    for (const float side : {-1.0f, 1.0f}) {
        SceneryBuilder& b = beyond[side > 0 ? 1 : 0];
        for (float z = 0; z < kChunkLength; z += step) {
            for (std::size_t i = 0; i + 1 < kColumns.size(); ++i) {
                const float xa = side * kColumns[i], xb = side * kColumns[i + 1];
                const auto at = [&](float x, float dz) {
                    return Vec3{x, HillHeight(side, x, patternZ + z + dz) - 0.05f, z + dz};
                };
                // Heights are sampled at the place in the whole pattern while the vertices stay
                // local to the chunk, so neighbours get the same height along their shared border.
                const Vec3 p0 = at(xa, 0), p1 = at(xa, step), p2 = at(xb, step), p3 = at(xb, 0);
                const float light = 0.9f + 0.1f * static_cast<float>(i % 2);
                // The first strip takes the outer verge's colour, so flat ground runs into the
                // hills without a hard line. Strips alternate between 0.9 and full brightness.
                const Color colour = Shade(i == 0 ? look.vergeFar : look.hill, light);
                b.Triangle(kMatte, p0, p1, p2, colour);
                b.Triangle(kMatte, p0, p2, p3, colour);
            }
        }
    }
}

void Sign(SceneryBuilder& b, float side, float z) {
    // The board is 4.5 m wide, so its inner edge stays 0.25 m outside the rail's centre line.
    const float x = side * (kRailOffset + 2.5f);
    const float width = 4.5f, bottom = 2.6f, top = 5.2f;
    for (const float dx : {-width / 2 + 0.4f, width / 2 - 0.4f}) {
        b.Box(kMetal, {x + dx - 0.08f, 0, z - 0.08f}, {x + dx + 0.08f, bottom, z + 0.08f});
    }
    // Green board with a white border and two white rows of "text", facing the traffic that reads it.
    const float facing = side > 0 ? -1.0f : 1.0f;
    b.Box(kMatte, {x - width / 2, bottom, z - 0.1f}, {x + width / 2, top, z + 0.1f}, Color::Hex(0x1E6B3A));
    // The board's face is 0.1 m from its middle; the panels sit 2 cm in front of it so that they
    // are not hidden or flickering.
    const float front = z + facing * 0.12f;
    const Vec3 normal{0, 0, facing};
    const auto panel = [&](float x0, float x1, float y0, float y1, Color colour) {
        b.Quad(kMatte, {x0, y0, front}, {x0, y1, front}, {x1, y1, front}, {x1, y0, front}, normal, colour);
    };
    panel(x - 1.6f, x + 0.9f, 4.3f, 4.7f, Color::Hex(0xF0F0E8));
    panel(x - 1.6f, x + 0.2f, 3.3f, 3.7f, Color::Hex(0xF0F0E8));
    panel(x + 1.2f, x + 1.8f, 3.2f, 3.8f, Color::Hex(0xF0F0E8));
}

void Building(SceneryBuilder& b, const HighwayLook& look, Random& random, float side, float nearX, float z, float width,
              bool coarse) {
    const float depth = random.Range(14.0f, 26.0f);
    // Heights run from 14 to 70 m, and up to 112 m for buildings that start more than 60 m from
    // the road's middle.
    const float height = random.Range(14.0f, 70.0f) * (std::abs(nearX) > 60 ? 1.6f : 1.0f);
    const float x0 = side * nearX, x1 = side * (nearX + depth);
    const Color facade = Shade(look.facade, random.Range(0.7f, 1.3f));
    b.Box(kMatte, {std::min(x0, x1), 0, z}, {std::max(x0, x1), height, z + width}, facade);
    // Windows on the face towards the road, a share of them lit.
    const float face = x0 - side * 0.05f;
    const Vec3 normal{-side, 0, 0};
    const float lit = random.Range(0.25f, 0.6f);
    const float floor = 3.6f, column = coarse ? 6.0f : 3.0f;
    // A window is 1.8 m tall, so this condition keeps the top row below the roof.
    for (float y = 2; y + 2 < height; y += floor) {
        for (float w = 1; w + 1.6f < width; w += column) {
            // Dark windows add no geometry; the bare facade stands for them.
            if (random.Value() > lit) continue;
            const Color glow =
                Shade(random.Value() < 0.7f ? look.window : Color::Hex(0xBFD8FF), random.Range(0.5f, 1.0f));
            const float wz = z + w, span = coarse ? 4.5f : 1.6f;
            b.Quad(kGlow, {face, y, wz}, {face, y + 1.8f, wz}, {face, y + 1.8f, wz + span}, {face, y, wz + span},
                   normal, glow);
        }
    }
    // A red warning light on the tall ones.
    if (height > 60)
        b.Box(kGlow, {x0 - 0.4f, height, z + width / 2 - 0.4f}, {x0 + 0.4f, height + 0.8f, z + width / 2 + 0.4f},
              Color::Hex(0xFF2A1A));
}

void Surroundings(SceneryBuilder& b, Beyond& beyond, const HighwayLook& look, int slot, bool coarse) {
    // Seeded from the slot alone, so a chunk can be built again and look the same. All that
    // follows draws from this one sequence: an added or removed draw changes everything after it.
    Random random(0x5EED0000u + static_cast<std::uint64_t>(slot) * 7919u);
    const float patternZ = kChunkLength * static_cast<float>(slot);
    const float edge = kHalfRoadWidth + kShoulder;
    if (look.roadside == world::Roadside::City) {
        for (const float side : {-1.0f, 1.0f}) {
            for (const float nearX : {edge + 34, edge + 95}) {
                for (float z = random.Range(0.0f, 10.0f); z < kChunkLength;) {
                    const float width = random.Range(14.0f, 32.0f);
                    // A building that would cross the chunk's end is dropped along with the rest
                    // of its row, so none is cut by the border.
                    if (z + width > kChunkLength) break;
                    Building(beyond[side > 0 ? 1 : 0], look, random, side, nearX + random.Range(0.0f, 12.0f), z, width,
                             coarse);
                    z += width + random.Range(4.0f, 22.0f);
                }
            }
        }
    } else {
        Hills(beyond, look, patternZ, coarse);
        for (const float side : {-1.0f, 1.0f}) {
            // Even slots get their sign on the right and odd ones on the left, so a chunk has one
            // sign and the sides alternate.
            if (slot % 2 == (side > 0 ? 0 : 1)) Sign(b, side, random.Range(20.0f, kChunkLength - 20.0f));
        }
    }
    for (const float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < look.treesPerChunkSide; ++i) {
            // Trees stand 7 to 51 m beyond the shoulder. The verge is 55 m wide and flat, so a
            // single ground height of -0.05 fits them all.
            const float x = side * (edge + random.Range(7.0f, kVergeWidth - 4));
            const float z = random.Range(3.0f, kChunkLength - 3);
            Tree(b, look, random, {x, -0.05f, z}, coarse);
        }
    }
}

}  // namespace

ChunkParts ChunkMeshes(const HighwayLook& look, int slot, bool coarse) {
    SceneryBuilder b;
    Beyond beyond;
    for (int i = 0; i < kSegmentsPerChunk; ++i) Segment(b, look, kSegmentLength * static_cast<float>(i), coarse);
    Surroundings(b, beyond, look, slot, coarse);
    ChunkParts parts{b.Finish(), {}};
    for (std::size_t side = 0; side < beyond.size(); ++side) {
        // A side without triangles keeps its default, empty part. Index 0 is the left side and 1
        // the right, as in Hills and Surroundings.
        if (beyond[side].TriangleCount() > 0) parts.beyond[side] = beyond[side].Finish();
    }
    return parts;
}

}  // namespace dravelin::world
