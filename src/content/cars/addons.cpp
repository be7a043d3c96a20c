/*
 * Builds a car's extras as mesh parts and materials: spoilers, siren, neon strips, decals and a
 * bomb. The Add functions read positions off a BodySurface and append to the caller's MeshBuilder,
 * so the parts follow the shape of the body they are given. Decal patches get only their geometry
 * and texture coordinates here; the pictures are painted by DecalPixels and reach the caller
 * through DecalMaterials. Along the car z grows towards the front, and x is 0 in the middle.
 */
#include "content/cars/addons.h"

#include <array>
#include <cstdint>

#include "content/cars/body_mesh.h"
#include "engine/host/window.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace dravelin {

namespace {

enum class SpoilerKind { Lip, Ducktail, Wing };

// AddSpoiler reads height and endPlates for wings only; the other kinds sit directly on the mount.
struct SpoilerSpec {
    SpoilerKind kind;
    float height;  // Of the wing above its mount.
    float chord;
    float span;   // Share of the body's width.
    float angle;  // Degrees, trailing edge up.
    bool endPlates;
};

// A spoiler's index is its place in this table, so reordering rows changes which spoiler an index
// gives. A row too few would still compile and leave a lip with no span or chord at the end.
constexpr std::array<SpoilerSpec, kSpoilerCount> kSpoilers = {{
    {SpoilerKind::Lip, 0, 0.1f, 0.7f, 8, false},
    {SpoilerKind::Lip, 0, 0.14f, 0.85f, 14, false},
    {SpoilerKind::Ducktail, 0, 0.22f, 0.8f, 12, false},
    {SpoilerKind::Ducktail, 0, 0.28f, 0.92f, 18, false},
    {SpoilerKind::Wing, 0.07f, 0.2f, 0.75f, 6, false},
    {SpoilerKind::Wing, 0.1f, 0.22f, 0.85f, 8, true},
    {SpoilerKind::Wing, 0.14f, 0.24f, 0.9f, 10, true},
    {SpoilerKind::Wing, 0.18f, 0.26f, 0.95f, 12, true},
    {SpoilerKind::Wing, 0.24f, 0.28f, 1.0f, 14, true},
    {SpoilerKind::Wing, 0.3f, 0.3f, 1.0f, 16, true},
    {SpoilerKind::Wing, 0.12f, 0.16f, 0.7f, 4, false},
    {SpoilerKind::Wing, 0.2f, 0.34f, 0.98f, 20, true},
    {SpoilerKind::Ducktail, 0, 0.18f, 1.0f, 24, false},
    {SpoilerKind::Wing, 0.36f, 0.32f, 1.02f, 18, true},
}};

// A rear screen that stands steep and reaches down near the tail: the roof ends where the car does. A long sloping
// one, as on a fastback or a wedge, runs down to a tail of its own.
bool HatchBack(const BodySurface& body) {
    constexpr float kNearTail = 0.55f;       // m
    constexpr float kSteepScreenRun = 0.6f;  // m along the car
    const CarShape& s = body.Shape();
    // With a half length of 2 m the foot must lie behind -1.45. A foot at -1.5 with the top at
    // -1.0 runs 0.5 m and counts as a hatchback; with the top at -0.8 it runs 0.7 m and does not.
    return s.rearScreenFoot < -body.HalfLength() + kNearTail && s.rearScreenTop - s.rearScreenFoot < kSteepScreenRun;
}

// Where a spoiler stands, on the top of the body's middle: the rear edge of the roof of a hatchback, else the tail,
// on the boot lid or, where the glass reaches the tail, on the glass.
Vec3 SpoilerMount(const BodySurface& body, float chord) {
    constexpr float kRoofMiddle = 14;  // The top point of the body's cross-section.
    const CarShape& s = body.Shape();
    if (HatchBack(body)) {
        // The height is sampled 2 cm ahead of the roof's rear edge, before the glass begins to
        // fall away.
        const float z = s.rearScreenTop + 0.02f;
        return {0, body.At(z, kRoofMiddle).y - 0.01f, z - chord * 0.1f};
    }
    // Half the chord is added so that the trailing edge, before tilting, stays 12 cm ahead of the
    // tail for any chord: at a half length of 2 m, a chord of 0.2 m is centred at -1.78 and ends
    // at -1.88.
    const float z = -body.HalfLength() + 0.12f + chord / 2;
    return {0, body.At(z, kRoofMiddle).y, z};
}

// The height of the top of the body at z, `x` out from the middle.
float TopAt(const BodySurface& body, float z, float x) {
    const auto section = body.Section(z);
    // The section's last point is the middle of the top, so this walks outwards from there and
    // stops at the first segment that reaches x, which is on the top rather than lower down the
    // flank.
    for (size_t i = BodySurface::kSectionPoints - 1; i > 0; --i) {
        const Vec3 inner = section[i], outer = section[i - 1];
        if (outer.x < x) continue;
        // A segment with almost no width would divide by nearly zero, so its inner height is
        // taken. Otherwise, from (0.4, 1.0) to (0.6, 0.9), an x of 0.5 gives f = 0.5 and a height
        // of 0.95.
        const float f = outer.x - inner.x < 1e-5f ? 0 : (x - inner.x) / (outer.x - inner.x);
        return inner.y + (outer.y - inner.y) * std::clamp(f, 0.0f, 1.0f);
    }
    // No point lies as far out as x: the height of the middle is used.
    return section.back().y;
}

// The siren, the bomb and the bomb's lamp are all measured from this point, halfway between the
// upper edges of the two screens.
Vec3 RoofMiddle(const BodySurface& body) {
    const CarShape& s = body.Shape();
    const float z = (s.screenTop + s.rearScreenTop) / 2;
    return {0, s.roof.At(z), z};
}

// Gives size by size pixels, row by row, four bytes each in the order red, green, blue, alpha.
// Each pattern sets alpha to 0 or 1, so shapes have hard edges.
std::vector<std::uint8_t> DecalPixels(int pattern, int size) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(size * size * 4));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Sampled at pixel centres, which keeps patterns symmetrical about 0.5: at size 128, u
            // runs from 0.0039 to 0.9961.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            float alpha = 0;
            Color c = kWhite;
            switch (pattern) {
                case 0:  // Twin stripes.
                    alpha = (std::abs(u - 0.38f) < 0.07f || std::abs(u - 0.62f) < 0.07f) ? 1.0f : 0.0f;
                    break;
                case 1:  // One broad stripe with pinstripes.
                    // The broad stripe covers 0.34 to 0.66; the pinstripes are centred on 0.28 and
                    // 0.72, each 0.03 wide.
                    alpha = std::abs(u - 0.5f) < 0.16f || std::abs(std::abs(u - 0.5f) - 0.22f) < 0.015f ? 1.0f : 0.0f;
                    c = Color::Hex(0x111111);
                    break;
                case 2: {  // A chequered band.
                    const bool band = std::abs(v - 0.5f) < 0.2f;
                    // Twelve cells each way; a cell is painted when its column and row add up to
                    // an even number.
                    alpha = band && ((static_cast<int>(u * 12) + static_cast<int>(v * 12)) % 2 == 0) ? 1.0f : 0.0f;
                    c = Color::Hex(0x101010);
                    break;
                }
                case 3: {  // A racing roundel.
                    const float d = std::hypot(u - 0.5f, v - 0.5f);
                    alpha = d < 0.38f ? 1.0f : 0.0f;
                    // The dark figure stays within 0.3 of the centre, which leaves a pale rim out
                    // to 0.38.
                    if (d < 0.3f && (std::abs(u - 0.5f) < 0.05f || (std::abs(v - 0.7f) < 0.05f && u > 0.36f)))
                        c = Color::Hex(0x101010);
                    break;
                }
                case 4:  // Chevrons.
                    // The pattern repeats four times over v, with 40% of each repeat painted; the
                    // distance from the middle shifts it, which bends the bands into a V.
                    alpha = std::fmod(v * 4 + std::abs(u - 0.5f) * 3, 1.0f) < 0.4f ? 1.0f : 0.0f;
                    c = Color::Hex(0xF26F00);
                    break;
                case 5: {  // Flames licking back.
                    // As the wave shrinks with u, the tips reach u of about 0.45 at most and the
                    // hollows about 0.21, so the colour ramp below gets to about 0.9 within the
                    // painted part.
                    const float edge = 0.35f + 0.18f * std::sin(v * 25) * (1 - u);
                    alpha = u < edge ? 1.0f : 0.0f;
                    c = Lerp(Color::Hex(0xFFD23D), Color::Hex(0xE0300A), u / 0.5f);
                    break;
                }
                case 6: {  // A lightning bolt.
                    // A triangle wave from 0 to 0.25, three times across, so the bolt's centre
                    // moves between v 0.35 and 0.60.
                    const float zig = std::abs(std::fmod(u * 3, 1.0f) - 0.5f) * 0.5f;
                    alpha = std::abs(v - 0.35f - zig) < 0.06f ? 1.0f : 0.0f;
                    c = Color::Hex(0xFFE04A);
                    break;
                }
                case 7: {  // Dots fading back.
                    // Ten by ten cells, with cu and cv measured from each cell's centre. The
                    // radius shrinks with u: halfway across it is 0.21 of a cell.
                    const float cu = std::fmod(u * 10, 1.0f) - 0.5f, cv = std::fmod(v * 10, 1.0f) - 0.5f;
                    alpha = std::hypot(cu, cv) < 0.42f * (1 - u) ? 1.0f : 0.0f;
                    c = Color::Hex(0x202020);
                    break;
                }
                default:  // A thin side line.
                    alpha = std::abs(v - 0.55f) < 0.025f ? 1.0f : 0.0f;
                    c = Color::Hex(0xC8102E);
                    break;
            }
            std::uint8_t* p = &pixels[static_cast<size_t>((y * size + x) * 4)];
            p[0] = static_cast<std::uint8_t>(c.r * 255);
            p[1] = static_cast<std::uint8_t>(c.g * 255);
            p[2] = static_cast<std::uint8_t>(c.b * 255);
            p[3] = static_cast<std::uint8_t>(alpha * 255);
        }
    return pixels;
}

std::shared_ptr<Material> DecalMaterial(int pattern) {
    auto material = Material::Make("Lit", "Decal " + std::to_string(pattern));
    material->SetBlend(BlendMode::Transparent);
    material->EnableKeyword("_ALPHABLEND_ON");
    // If the patch wrote depth, its clear pixels would hide things behind it that are drawn later.
    material->depthWrite = false;
    material->SetFloat("_Smoothness", 0.8f);
    material->SetFloat("_Occlusion", 1);
    // The picture is painted and uploaded only when there is a window; without one a plain,
    // slightly clear white takes its place.
    if (Window::Current()) {
        constexpr int kSize = 128;
        const auto pixels = DecalPixels(pattern, kSize);
        material->SetTexture(
            "_MainTex", Texture::FromPixels(kSize, kSize, pixels, Texture::Format::Rgba8, Texture::Filter::Mipmapped));
    } else {
        material->SetMainColor({1, 1, 1, 0.8f});
    }
    return material;
}

}  // namespace

const std::vector<NeonColor>& NeonColors() {
    static const std::vector<NeonColor> colors = {
        {"Red", {1, 0.08f, 0.08f, 1}},   {"Green", {0.1f, 1, 0.25f, 1}},   {"Blue", {0.15f, 0.35f, 1, 1}},
        {"Yellow", {1, 0.85f, 0.1f, 1}}, {"Orange", {1, 0.42f, 0.04f, 1}}, {"White", {0.9f, 0.94f, 1, 1}},
    };
    return colors;
}

void AddSpoiler(MeshBuilder& mesh, const BodySurface& body, int index) {
    // An index out of range gives the first or the last spoiler rather than reading past the
    // table.
    const SpoilerSpec& spec = kSpoilers[static_cast<size_t>(std::clamp(index, 0, kSpoilerCount - 1))];
    // Half the width, as the boxes take half sizes: a 1.8 m body and a span of 0.9 give 1.8 * 0.85
    // * 0.9 / 2, about 0.69 m.
    const float span = body.Shape().width * 0.85f * spec.span / 2;
    const Vec3 mount = SpoilerMount(body, spec.chord);
    const Quat tilt = Quat::Euler(spec.angle, 0, 0);
    switch (spec.kind) {
        case SpoilerKind::Lip:
            // Half as thick as 1.8 cm but raised only 1.5 cm, the lip sinks 3 mm into the body,
            // which leaves no gap; the ducktail sinks 5 mm in the same way.
            mesh.RoundedBox(mount + Vec3{0, 0.015f, 0}, {span, 0.018f, spec.chord / 2}, 0.014f, Surface::Paint, tilt,
                            2);
            break;
        case SpoilerKind::Ducktail:
            mesh.RoundedBox(mount + Vec3{0, 0.03f, 0}, {span, 0.035f, spec.chord / 2}, 0.03f, Surface::Paint, tilt, 2);
            break;
        case SpoilerKind::Wing: {
            // The extra 2 cm is half the wing's thickness, so its underside clears the mount by
            // spec.height.
            const Vec3 wing = mount + Vec3{0, spec.height + 0.02f, -0.04f};
            mesh.RoundedBox(wing, {span, 0.02f, spec.chord / 2}, 0.018f, Surface::Paint, tilt, 2);
            // The struts stand on the body where they are, which falls away from the middle towards the sides.
            constexpr float kStrutSink = 0.01f;
            const float strutX = span * 0.62f;
            const float strutFoot = TopAt(body, wing.z, strutX) - kStrutSink;
            for (float side : {-1.0f, 1.0f}) {
                // The strut runs from its foot up to the wing's mid-plane: with a foot at 0.90 and
                // a wing at 1.10, the centre is 1.00 and the half height 0.10.
                mesh.Box({side * strutX, (strutFoot + wing.y) / 2, wing.z}, {0.01f, (wing.y - strutFoot) / 2, 0.03f},
                         Surface::Trim);
                // The plates are centred 6 mm beyond the tip and are 6 mm thick to each side, so
                // their inner faces meet the wing's ends. They share its tilt to stay in line.
                if (spec.endPlates)
                    mesh.Box({side * (span + 0.006f), wing.y, wing.z}, {0.006f, 0.055f, spec.chord / 2 + 0.02f},
                             Surface::Paint, tilt);
            }
            break;
        }
    }
}

void AddSirenBase(MeshBuilder& mesh, const BodySurface& body) {
    mesh.RoundedBox(RoofMiddle(body) + Vec3{0, 0.03f, 0}, {0.5f, 0.03f, 0.12f}, 0.02f, Surface::Trim, {}, 2);
}

// side is -1 or 1. The lamp's underside is 5 cm above the roof, 1 cm inside the base, whose top is
// at 6 cm. Each lamp spans 2 to 48 cm from the middle, which leaves 4 cm between the two.
void AddSirenLamp(MeshBuilder& mesh, const BodySurface& body, float side) {
    mesh.RoundedBox(RoofMiddle(body) + Vec3{side * 0.25f, 0.09f, 0}, {0.23f, 0.04f, 0.1f}, 0.03f, Surface::Lamp, {}, 2);
}

void AddNeonStrips(MeshBuilder& mesh, const BodySurface& body) {
    const CarShape& s = body.Shape();
    const float arch = body.ArchRadius();
    // The side strips run only between the wheel arches, clear of the wheels.
    const float z0 = s.rearAxle + arch, z1 = s.frontAxle - arch;
    for (float side : {-1.0f, 1.0f})
        mesh.Box({side * s.width * 0.36f, s.floor - 0.01f, (z0 + z1) / 2}, {0.012f, 0.008f, (z1 - z0) / 2},
                 Surface::Lamp);
    // Centred 1 cm below the floor and 8 mm thick to each side, the strips hang 2 mm clear of it.
    mesh.Box({0, s.floor - 0.01f, body.HalfLength() - 0.35f}, {s.width * 0.3f, 0.008f, 0.012f}, Surface::Lamp);
    mesh.Box({0, s.floor - 0.01f, -body.HalfLength() + 0.35f}, {s.width * 0.3f, 0.008f, 0.012f}, Surface::Lamp);
}

// Slot 0 is the bonnet, 1 the boot lid or a hatchback's tailgate, 2 the side at negative x, and
// higher numbers the other side. Grids have one more point than cells each way, so r and c reach
// the last row and column and the texture spans exactly 0 to 1.
void AddDecalSlot(MeshBuilder& mesh, const BodySurface& body, int slot) {
    const CarShape& s = body.Shape();
    const float half = body.HalfLength();
    // Holds the patch 3 mm off the paint; in the same plane the two would flicker through each
    // other.
    constexpr float kLift = 0.003f;
    constexpr int kRows = 8, kColumns = 6;
    if (slot == 1 && HatchBack(body)) {
        // The tailgate below the rear screen, between the lamps.
        constexpr int kTailRows = 4;
        // Keeps the patch 4 cm clear of the lamp on each side.
        const float x1 = body.CapHalfWidth() - CapLampWidth(body) - 0.04f;
        const float y0 = body.At(-half, s.tailLampLow).y, y1 = body.At(-half, 9).y - 0.03f;
        mesh.TexturedGrid(
            kTailRows + 1, kColumns + 1,
            [&](int r, int c) {
                const float x = -x1 + 2 * x1 * static_cast<float>(c) / kColumns;
                const float y = y0 + (y1 - y0) * static_cast<float>(r) / kTailRows;
                // The tail's depth is looked up at each height, so the patch follows its curve;
                // towards the rear is negative z, hence the minus.
                return Vec3{x, y, body.CapZ(-1, y) - kLift};
            },
            Surface::Plate,
            [&](int r, int c) {
                return Vec2{static_cast<float>(c) / kColumns, static_cast<float>(r) / kTailRows};
            },
            Vec3{0, (y0 + y1) / 2, -half + 0.3f});
        return;
    }
    if (slot <= 1) {
        // Bonnet or boot lid, across both halves of the body.
        float z0 = s.screenFoot + 0.08f, z1 = half - 0.22f;
        // Where the rear glass comes close to the tail, the patch still keeps a length of 15 cm:
        // at a half length of 2 m it starts at -1.82 and ends no further back than -1.67.
        if (slot == 1) z0 = -half + 0.18f, z1 = std::max(s.rearScreenFoot - 0.06f, z0 + 0.15f);
        mesh.TexturedGrid(
            kRows + 1, kColumns + 1,
            [&](int r, int c) {
                const float z = z0 + (z1 - z0) * static_cast<float>(r) / kRows;
                const float across = static_cast<float>(c) / kColumns * 2 - 1;
                const float side = across < 0 ? -1.0f : 1.0f;
                // 14 is the middle of the top, and both halves meet there. Column 0 gives across =
                // -1 and t = 12.6 on the negative side, column 3 gives t = 14, and column 6 gives
                // 12.6 on the positive side.
                const float t = 14 - 1.4f * std::abs(across);
                return body.At(z, t, side) + body.NormalAt(z, t, side) * kLift;
            },
            Surface::Plate,
            [&](int r, int c) {
                return Vec2{static_cast<float>(c) / kColumns, static_cast<float>(r) / kRows};
            },
            Vec3{0, s.floor, (z0 + z1) / 2});
        return;
    }
    const float side = slot == 2 ? -1.0f : 1.0f;
    const float arch = body.ArchRadius();
    // The patch stops 6 cm short of each wheel arch.
    const float z0 = s.rearAxle + arch + 0.06f, z1 = s.frontAxle - arch - 0.06f;
    mesh.TexturedGrid(
        kRows + 1, kColumns + 1,
        [&](int r, int c) {
            const float z = z0 + (z1 - z0) * static_cast<float>(r) / kRows;
            // Runs over section positions 4.4 to 8.6, the flank below the top.
            const float t = 4.4f + 4.2f * static_cast<float>(c) / kColumns;
            return body.At(z, t, side) + body.NormalAt(z, t, side) * kLift;
        },
        Surface::Plate,
        // Both sides read from the front back, so that a design trails the way the car goes.
        [&](int r, int c) {
            const float along = static_cast<float>(r) / kRows;
            // Row 0 is at the rear and gets u = 1, so patterns that thin out as u grows, such as
            // the flames and the dots, fade towards the tail.
            return Vec2{1 - along, static_cast<float>(c) / kColumns};
        },
        Vec3{0, (s.floor + s.belt.At(0)) / 2, (z0 + z1) / 2});
}

// 2 cm above the top of the box that AddBomb puts on the rods, which ends 18 cm above the roof;
// move the two together.
Vec3 BombLampPosition(const BodySurface& body) {
    return RoofMiddle(body) + Vec3{0, 0.2f, 0};
}

void AddBomb(MeshBuilder& mesh, const BodySurface& body) {
    const Vec3 base = RoofMiddle(body);
    const Quat along = Quat::Euler(0, 90, 0);
    // The rods are 11 cm apart with a radius of 5.5 cm, so they just touch. Their outline starts
    // and ends at radius 0, which closes both ends.
    for (float x : {-0.11f, 0.0f, 0.11f})
        mesh.Lathe(base + Vec3{x, 0.07f, 0}, along, {{-0.2f, 0.0f}, {-0.2f, 0.055f}, {0.2f, 0.055f}, {0.2f, 0.0f}}, 10,
                   Surface::Paint);
    mesh.Box(base + Vec3{0, 0.07f, 0.12f}, {0.2f, 0.065f, 0.015f}, Surface::Trim);
    mesh.Box(base + Vec3{0, 0.07f, -0.12f}, {0.2f, 0.065f, 0.015f}, Surface::Trim);
    // Its underside is at 12 cm and the rods' tops at 12.5 cm, so it sits slightly sunk into them.
    mesh.Box(base + Vec3{0, 0.15f, 0}, {0.08f, 0.03f, 0.06f}, Surface::Grille);
}

// A material's place in the list is its pattern number; the last, 8, takes the default case of
// DecalPixels. The list is made once, so whether a window was open at the first call decides
// between pictures and plain colour for the rest of the run.
const std::vector<std::shared_ptr<Material>>& DecalMaterials() {
    static const std::vector<std::shared_ptr<Material>> materials = [] {
        std::vector<std::shared_ptr<Material>> made;
        for (int pattern = 0; pattern < 9; ++pattern) made.push_back(DecalMaterial(pattern));
        return made;
    }();
    return materials;
}

// Drawn with this, a decal patch leaves no mark: its colour is fully clear and it writes no depth.
// One material is shared by all callers, so a change to it would show on every blank slot.
const std::shared_ptr<Material>& BlankDecalMaterial() {
    static const std::shared_ptr<Material> blank = [] {
        auto material = Material::Make("Unlit", "Decal Blank");
        material->SetMainColor(kTransparent);
        material->SetBlend(BlendMode::Transparent);
        material->depthWrite = false;
        return material;
    }();
    return blank;
}

}  // namespace dravelin
