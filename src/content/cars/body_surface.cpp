/*
 * Turns a car's shape into a surface that can be sampled anywhere, computing each answer afresh
 * from the stored shape. Section lays out one right-hand cross-section, At interpolates along it
 * and mirrors it, and NormalAt takes differences of At. Stations picks the z values at which a
 * mesh is cut, and SurfaceAt names the material of each strip between neighbouring points. The
 * setback table, Section and SurfaceAt share one numbering of the points, so a point can only be
 * added or moved in all three together.
 */
#include "content/cars/body_surface.h"

#include <algorithm>

#include "engine/core/maths.h"

namespace dravelin {

namespace {

constexpr float kEndBlendMetres = 0.5f;  // Over this length the nose and tail fall back.
// How much of the nose's rounding each point of the cross-section takes: the floor tucks up, the crease stands out
// furthest, the bonnet's edge rolls over.
constexpr std::array<float, BodySurface::kSectionPoints> kSetbackShare = {
    0.55f, 0.55f, 0.55f, 0.45f, 0.18f, 0.04f, 0.0f, 0.08f, 0.3f, 0.55f, 0.72f, 0.82f, 0.9f, 1.0f, 1.0f};
// Stations cuts the body at these pillar edges and SurfaceAt changes from glass to trim there, so
// both must use the same value.
constexpr float kPillarHalfWidth = 0.045f;
constexpr float kSeamMetres = 0.004f;  // Between the edge of an arch and the panel beside it.

}  // namespace

BodySurface::BodySurface(const CarShape& shape) : shape_(shape) {}

// The sides bow in by 2.5% towards the ends, then follow a quarter circle over the last
// cornerRadius. With width 1.8, length 4.4 and radius 0.2, the end is 0.9 * 0.975 - 0.2 = 0.6775 m
// wide on each side.
float BodySurface::HalfWidth(float z) const {
    const float half = HalfLength();
    const float u = std::abs(z) / half;
    float w = shape_.width / 2 * (1 - 0.025f * u * u);
    const float radius = shape_.cornerRadius;
    const float into = std::abs(z) - (half - radius);
    // The max keeps the square root real when z lies at or a rounding error past the end.
    if (into > 0) w -= radius - std::sqrt(std::max(0.0f, radius * radius - into * into));
    return w;
}

// The track is capped so that a wheel centred here keeps its outer face 35 mm inside the body's
// half width; a track of zero or less takes that limit itself. Width 1.8 and wheel width 0.22 give
// a limit of 0.755, so a track of 1.6 is cut back from 0.8.
float BodySurface::WheelX() const {
    const float inside = shape_.width / 2 - shape_.wheelWidth / 2 - 0.035f;
    return shape_.track > 0 ? std::min(shape_.track / 2, inside) : inside;
}

// The distance is unsigned, and Section gives it a direction. It grows with the square: with
// noseRound 0.2, the roof middle moves back 0.05 m halfway through the blend and 0.2 m at the tip,
// while the crease stays put.
float BodySurface::Setback(float z, int point) const {
    const float half = HalfLength();
    const float s = InverseLerp(half - kEndBlendMetres, half, std::abs(z));
    const float round = z > 0 ? shape_.noseRound : shape_.tailRound;
    return kSetbackShare[static_cast<size_t>(point)] * round * s * s;
}

std::array<Vec3, BodySurface::kSectionPoints> BodySurface::Section(float z) const {
    const float half = HalfLength();
    const float u = std::abs(z) / half;
    const float w = HalfWidth(z);
    const float belt = shape_.belt.At(z);
    // The roof line may meet the belt over the bonnet or boot; the 3 cm minimum keeps the points
    // above the belt in order and lets the cabin height shrink to zero there.
    const float roof = std::max(shape_.roof.At(z), belt + 0.03f);
    const float cabin = roof - belt - 0.03f;
    const float floor = shape_.floor + 0.07f * SmoothStep(0.78f, 1.0f, u);

    // Away from the wheels the well top equals the floor, so points 1 and 2 coincide and the well
    // closes up.
    float wellTop = floor;
    float flare = 0;
    const float arch = ArchRadius();
    for (float axle : {shape_.frontAxle, shape_.rearAxle}) {
        const float d = std::abs(z - axle);
        // The tolerance takes in the stations placed exactly on the arch's edges, which rounding
        // could otherwise push outside. With wheelRadius 0.33 the arch is 0.38, so the well top
        // runs from 0.33 at the edge to 0.71 above the axle.
        if (d <= arch + 1e-4f)
            wellTop = std::max(wellTop, shape_.wheelRadius + std::sqrt(std::max(0.0f, arch * arch - d * d)));
        // The flare fades smoothly on both sides of an axle, to about 37% at half a metre.
        flare += shape_.flare * std::exp(-d * d * 4);
    }
    const float height = belt - floor;
    // Over an arch the lower side points are squeezed just above the well instead of cutting
    // through it. Both terms rise with the share, so the points keep their order. With floor 0.2,
    // belt 0.9 and well top 0.71, the sill moves from 0.284 to 0.7136.
    const auto side = [&](float share) { return std::max(floor + height * share, wellTop + share * 0.03f); };
    const float roofEdge = w - 0.07f - cabin * shape_.tumblehome;

    // The limits on the upper points matter where the cabin height is zero: there roofEdge lies
    // outside the foot of the glass, and without them the section would fold outwards.
    const std::array<Vec2, kSectionPoints> p = {{
        {0, floor},
        {w * 0.7f, floor},
        {w * 0.7f, wellTop},
        {w - 0.035f, wellTop},
        {w - 0.012f + flare * 0.6f, side(0.12f)},
        {w - 0.006f + flare, side(0.36f)},
        {w + flare, side(shape_.shoulder)},
        {w + flare * 0.8f - 0.008f, side(shape_.shoulder + 0.09f)},
        {w - 0.03f + flare * 0.4f, side(0.9f)},
        {w - 0.07f, belt},
        {w - 0.085f, belt + 0.012f},
        {std::min(roofEdge + 0.012f, w - 0.09f), belt + 0.014f + cabin * 0.86f},
        {std::min(roofEdge - 0.05f, w - 0.11f), belt + 0.018f + cabin * 0.965f},
        {std::max(roofEdge, 0.0f) * 0.55f, roof - 0.008f},
        {0, roof},
    }};
    std::array<Vec3, kSectionPoints> section;
    for (int i = 0; i < kSectionPoints; ++i) {
        // The setback is always towards the middle of the car, so its sign follows the end.
        const float back = Setback(z, i) * (z >= 0 ? 1.0f : -1.0f);
        section[static_cast<size_t>(i)] = {p[static_cast<size_t>(i)].x, p[static_cast<size_t>(i)].y, z - back};
    }
    return section;
}

Vec3 BodySurface::At(float z, float t, float side) const {
    const auto section = Section(z);
    // The last start index is 13, so that the next point exists; t = 14 then gives f = 1 and lands
    // on the roof middle.
    const int i = std::clamp(static_cast<int>(std::floor(t)), 0, kSectionPoints - 2);
    const float f = Clamp01(t - static_cast<float>(i));
    Vec3 p =
        section[static_cast<size_t>(i)] + (section[static_cast<size_t>(i + 1)] - section[static_cast<size_t>(i)]) * f;
    p.x *= side;
    return p;
}

// The steps are cut short at the ends of the body and of the section, where the difference becomes
// one-sided.
Vec3 BodySurface::NormalAt(float z, float t, float side) const {
    const float dz = 0.01f, dt = 0.05f;
    const float half = HalfLength();
    const Vec3 along = At(std::min(z + dz, half), t, side) - At(std::max(z - dz, -half), t, side);
    const Vec3 around = At(z, std::min(t + dt, 14.0f), side) - At(z, std::max(t - dt, 0.0f), side);
    Vec3 n = Cross(along, around).Normalized();
    const Vec3 p = At(z, t, side);
    const Vec3 middle{0, (shape_.floor + shape_.belt.At(z)) / 2, p.z};
    // Mirroring the side reverses the cross product, so the direction is settled by pointing away
    // from the middle of the body at the same z.
    if (Dot(n, p - middle) < 0) n = -n;
    // Coinciding points leave no direction around the section, as between points 1 and 2 away from
    // the arches. The outward direction from the middle then stands in.
    if (n.LengthSquared() < 0.5f) n = (p - middle).Normalized();
    return n;
}

float BodySurface::EndZ(float sign) const {
    return sign * HalfLength();
}

// Climbs the end section from the sill foot and interpolates in the first segment that spans the
// height, whether it rises or falls. Heights outside the section take the z of the sill foot or
// the roof middle.
float BodySurface::CapZ(float sign, float height) const {
    const auto section = Section(EndZ(sign));
    for (int i = 3; i + 1 < kSectionPoints; ++i) {
        const Vec3 a = section[static_cast<size_t>(i)], b = section[static_cast<size_t>(i + 1)];
        if ((height >= a.y && height <= b.y) || (height <= a.y && height >= b.y)) {
            // A nearly level segment would divide by almost zero, so its first point is used.
            const float f = std::abs(b.y - a.y) < 1e-5f ? 0 : (height - a.y) / (b.y - a.y);
            return a.z + (b.z - a.z) * f;
        }
    }
    return height < section[3].y ? section[3].z : section[kSectionPoints - 1].z;
}

float BodySurface::CapHalfWidth() const {
    return HalfWidth(HalfLength());
}

// Needs at least two stations in the detail, because the spacing divides by one less than their
// number.
std::vector<float> BodySurface::Stations(const BodyDetail& detail) const {
    const float half = HalfLength();
    std::vector<float> z;
    for (int i = 0; i < detail.stations; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(detail.stations - 1);
        // Mixes 45% cosine spacing with 55% even spacing. With five stations and a half length of
        // 2.2, the second falls at about -1.305 instead of -1.1, nearer the tail.
        z.push_back(Lerp(-std::cos(kPi * f), 2 * f - 1, 0.55f) * half);
    }
    const float arch = ArchRadius();
    for (float axle : {shape_.frontAxle, shape_.rearAxle}) {
        const int steps = std::max(detail.archSteps, 2);
        // Even angles put the cuts closer together near the arch's edges, where its outline is
        // steepest.
        for (int k = 0; k <= steps; ++k) z.push_back(axle + std::cos(kPi * static_cast<float>(k) / steps) * arch);
        if (!detail.seams) continue;
        // The well top drops back to the floor within this sliver; without the pair it would slope
        // all the way to the next station.
        z.push_back(axle + arch + kSeamMetres);
        z.push_back(axle - arch - kSeamMetres);
    }
    for (float edge : {shape_.rearScreenFoot, shape_.rearScreenTop, shape_.screenTop, shape_.screenFoot,
                       shape_.sideGlassRear, shape_.sideGlassFront})
        z.push_back(edge);
    if (shape_.pillar > shape_.sideGlassRear && shape_.pillar < shape_.sideGlassFront) {
        z.push_back(shape_.pillar - kPillarHalfWidth);
        z.push_back(shape_.pillar + kPillarHalfWidth);
    }
    // Clamping comes before sorting and thinning, so that edges beyond the body gather at its ends
    // and merge. Stations within 2 mm of the last one kept are dropped, so kSeamMetres must stay
    // above that or the seams vanish.
    for (float& station : z) station = std::clamp(station, -half, half);
    std::sort(z.begin(), z.end());
    std::vector<float> kept;
    for (float station : z)
        if (kept.empty() || station - kept.back() > 0.002f) kept.push_back(station);
    return kept;
}

// The first matching rule wins, so the order of the tests matters. The comparisons with the glass
// edges are strict: a z exactly on an edge is not glass, and a z inside the quad gives the clear
// answer.
Surface BodySurface::SurfaceAt(float z, int point) const {
    const float half = HalfLength();
    const float arch = ArchRadius();
    const bool between = z > shape_.rearAxle + arch && z < shape_.frontAxle - arch;
    const bool atEnd = std::abs(z) > half - 0.22f;
    const bool sideGlass = z > shape_.sideGlassRear && z < shape_.sideGlassFront;
    if (point <= 2) return Surface::Trim;
    if (point == 3) return (between && !shape_.bodySills) || atEnd ? Surface::Trim : Surface::Paint;
    if (point == 9 && sideGlass) return shape_.chromeTrim ? Surface::Chrome : Surface::Trim;
    if (point == 10 && sideGlass)
        return std::abs(z - shape_.pillar) < kPillarHalfWidth ? Surface::Trim : Surface::Glass;
    if (point >= 12 && z > shape_.screenTop && z < shape_.screenFoot) return Surface::Glass;
    if (point >= 12 && z > shape_.rearScreenFoot && z < shape_.rearScreenTop) return Surface::Glass;
    if (shape_.bed && point >= 10 && z < shape_.rearScreenFoot - 0.02f && z > -half + 0.12f) return Surface::Grille;
    return Surface::Paint;
}

}  // namespace dravelin
