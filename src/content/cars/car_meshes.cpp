/*
 * Builds and caches the meshes of a car for each level of detail. MeshesOf looks up a set by shape
 * name, level and player flag, and MakeMeshes fills it on a miss by running one MeshBuilder after
 * another over a single BodySurface. Parts that a level or a non-player car does not need stay
 * empty, with a null mesh. When a scene has loaded, sets whose meshes nobody else holds are
 * erased, so a reference from MeshesOf is lasting only while one of its mesh pointers is held
 * elsewhere.
 */
#include "content/cars/car_meshes.h"

#include <algorithm>
#include <map>
#include <string>

#include "content/cars/body_mesh.h"
#include "content/cars/mesh_builder.h"
#include "content/cars/wheel_mesh.h"
#include "engine/render/mesh.h"
#include "engine/scene/scenes.h"

namespace dravelin {

namespace {

constexpr float kShadowSpread = 1.28f;  // The shadow's footprint, as a share of the body's.
// Marks on the dials where the needles read these steps, up to the end of each scale.
constexpr float kRpmMarkStep = 1000, kRpmScaleEnd = 8000;
constexpr float kKmhMarkStep = 50, kKmhScaleEnd = 300;
constexpr float kMarkRadius = 0.052f;  // m from the needle's pivot, inside the chrome rim.
constexpr Vec3 kMarkHalfSize{0.0025f, 0.007f, 0.001f};
constexpr float kMarkBehindNeedle = 0.003f;  // m, between the dial's face and its needle.

// The shorter forms are filled by position in BodyDetail's field order, so reordering its fields
// would change them silently. Each point list runs from 0 to 14, which keeps the half section
// reaching the centre line at floor and roof. Near drops points 1 and 5; Far keeps seven points,
// no seams and no mirrors.
BodyDetail DetailOf(DetailLevel level) {
    switch (level) {
        case DetailLevel::Hero:
            return {};
        case DetailLevel::Near:
            return {10, 2, 10, false, true, true, {0, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14}};
        case DetailLevel::Far:
            return {5, 2, 6, false, false, false, {0, 3, 6, 9, 10, 11, 14}};
    }
    return {};
}

// A mark where the needle stands at each step of its scale, in the needle's own frame: it turns as the needle does.
MeshPart DialMarks(float step, float end, float perDegree) {
    MeshBuilder marks;
    // The end of the scale is included: the rev counter gets nine marks, from 0 to 8000, and the
    // speedometer seven, from 0 to 300.
    for (float value = 0; value <= end; value += step) {
        // At 40 units per degree, for example, a value of 3000 turns the mark by -75 degrees. The
        // same turn moves the box and rotates it, so that its long side keeps pointing at the
        // pivot.
        const Quat turn = Quat::Euler(0, 0, -value / perDegree);
        marks.Box(turn * Vec3{0, kMarkRadius, kMarkBehindNeedle}, kMarkHalfSize, Surface::Chrome, turn);
    }
    return MakePart(marks);
}

MeshPart ShadowMesh(const CarShape& shape) {
    // A rounded pool, darkest under the middle, fading out well past the body.
    const float halfWidth = shape.width / 2, halfLength = shape.length / 2;
    auto mesh = std::make_shared<Mesh>();
    // The four inner corners are dark and the twelve outer ones clear, so the fade happens across
    // the ring between them. For a width of 1.8 it runs from 0.72 to 1.152 m from the middle.
    const float xs[4] = {-halfWidth * kShadowSpread, -halfWidth * 0.8f, halfWidth * 0.8f, halfWidth * kShadowSpread};
    const float zs[4] = {-halfLength * kShadowSpread, -halfLength * 0.85f, halfLength * 0.85f,
                         halfLength * kShadowSpread};
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            // The shadow floats 12 mm above the ground and the neon glow 15 mm, so the two never
            // share a plane.
            mesh->positions.push_back({xs[i], 0.012f, zs[j]});
            mesh->normals.push_back(kUp);
            const bool inner = i > 0 && i < 3 && j > 0 && j < 3;
            mesh->colors.push_back({1, 1, 1, inner ? 0.78f : 0.0f});
        }
    for (std::uint32_t j = 0; j < 3; ++j)
        for (std::uint32_t i = 0; i < 3; ++i) {
            // The corners are a, its neighbour in x, the one diagonally across and its neighbour
            // in z. Both triangles wind the same way, with their cross product pointing up like
            // the normals.
            const std::uint32_t a = j * 4 + i, b = a + 1, c = a + 5, d = a + 4;
            mesh->indices.insert(mesh->indices.end(), {a, d, c, a, c, b});
        }
    mesh->Apply();
    return {mesh, {Surface::Trim}};
}

// The light that the neon throws on the ground under the car's middle, fading out to the pad's edges; bright enough
// to show on the showroom's lit floor.
constexpr float kGlowCentre = 0.9f;

// Only the middle vertex is lit. The fade is in the colour, with alpha left at 1, to suit additive
// blending, where black adds nothing.
MeshPart GlowMesh(const CarShape& shape) {
    auto mesh = std::make_shared<Mesh>();
    // These are half sizes: a car of 1.8 by 4.4 m gets a pad reaching 1.53 m to each side and 2.42
    // m to each end, 0.22 m beyond the body.
    const float w = shape.width * 0.85f, l = shape.length * 0.55f;
    const float xs[3] = {-w, 0, w}, zs[3] = {-l, 0, l};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            mesh->positions.push_back({xs[i], 0.015f, zs[j]});
            mesh->normals.push_back(kUp);
            const float a = i == 1 && j == 1 ? kGlowCentre : 0.0f;
            mesh->colors.push_back({a, a, a, 1});
        }
    for (std::uint32_t j = 0; j < 2; ++j)
        for (std::uint32_t i = 0; i < 2; ++i) {
            const std::uint32_t a = j * 3 + i, b = a + 1, c = a + 4, d = a + 3;
            mesh->indices.insert(mesh->indices.end(), {a, d, c, a, c, b});
        }
    mesh->Apply();
    return {mesh, {Surface::Lamp}};
}

// From ten spokes up they are drawn as pairs: 10 becomes five twins, and 11 also gives five, since
// the division drops the remainder. The width goes by the shape's own count, so those five pairs
// still get the narrow 0.035.
RimStyle StockRim(const CarShape& shape) {
    RimStyle rim;
    rim.spokes = shape.spokes;
    rim.twin = shape.spokes >= 10;
    if (rim.twin) rim.spokes = shape.spokes / 2;
    rim.spokeWidth = shape.spokes <= 6 ? 0.05f : 0.035f;
    rim.dish = shape.chromeTrim;
    return rim;
}

std::unique_ptr<CarMeshes> MakeMeshes(const CarShape& shape, DetailLevel level, bool player) {
    const BodySurface body(shape);
    const BodyDetail detail = DetailOf(level);
    auto m = std::make_unique<CarMeshes>();

    MeshBuilder shell;
    AddShell(shell, body, detail);
    // The shell is built once and split in two, so that the glass gets a mesh of its own while its
    // edges still match the body.
    m->shell.mesh = shell.BuildExcept({Surface::Glass}, &m->shell.surfaces);
    m->windows.mesh = shell.Build({Surface::Glass}, &m->windows.surfaces);
    m->shadow = ShadowMesh(shape);
    if (level != DetailLevel::Far) {
        MeshBuilder cabin;
        AddCabin(cabin, body, detail, false);
        MeshBuilder steering;
        AddSteeringWheel(steering, false);
        m->cabin = MakePart(cabin);
        m->steeringLow = MakePart(steering);
        // The loop counter is cast to Lamp and also indexes the array, so the limit must follow
        // the number of lamps in that enum.
        for (int lamp = 0; lamp < 6; ++lamp) {
            MeshBuilder lens;
            AddLamp(lens, body, detail, static_cast<Lamp>(lamp));
            m->lamps[static_cast<size_t>(lamp)] = MakePart(lens);
        }
    }
    const RimStyle rim = StockRim(shape);
    for (int side = 0; side < 2; ++side) {
        // Index 0 is the left side and 1 the right, for wheels and calipers alike.
        const float sign = side == 0 ? -1.0f : 1.0f;
        MeshBuilder wheel, caliper;
        AddWheel(wheel, shape.wheelRadius, shape.wheelWidth, rim, detail.wheelSegments, sign,
                 level == DetailLevel::Hero);
        m->wheels[static_cast<size_t>(side)] = MakePart(wheel);
        if (player) {
            AddCaliper(caliper, shape.wheelRadius, shape.wheelWidth, sign);
            m->calipers[static_cast<size_t>(side)] = MakePart(caliper);
        }
    }
    // What follows is made for the player's car alone; other sets leave these parts empty.
    if (!player) return m;

    MeshBuilder cockpit, steering, needle, plate;
    AddCabin(cockpit, body, detail, true);
    m->cockpit = MakePart(cockpit);
    AddSteeringWheel(steering, true);
    m->steeringHigh = MakePart(steering);
    // The box spans y from 0 to 0.06, so the needle turns about its lower end. The dial marks
    // cover 0.045 to 0.059, just within its reach.
    needle.Box({0, 0.03f, 0}, {0.004f, 0.03f, 0.002f}, Surface::Lamp);
    m->needle = MakePart(needle);
    // The rev counter's marks come first and the speedometer's second; users of the array depend
    // on this order.
    m->dialMarks = {DialMarks(kRpmMarkStep, kRpmScaleEnd, kRpmPerNeedleDegree),
                    DialMarks(kKmhMarkStep, kKmhScaleEnd, kKmhPerNeedleDegree)};
    plate.Quad({-0.26f, -0.06f, 0}, {0.26f, -0.06f, 0}, {0.26f, 0.06f, 0}, {-0.26f, 0.06f, 0}, kForward,
               Surface::Plate);
    // The backing's front lies at z = -0.001, 1 mm behind the plate's face, so the two don't
    // flicker. It stands out 10 mm at the sides and 5 mm above and below.
    plate.Box({0, 0, -0.004f}, {0.27f, 0.065f, 0.003f}, Surface::Trim);
    m->plate = MakePart(plate);
    for (int i = 0; i < kSpoilerCount; ++i) {
        MeshBuilder spoiler;
        AddSpoiler(spoiler, body, i);
        m->spoilers[static_cast<size_t>(i)] = MakePart(spoiler);
    }
    MeshBuilder sirenBase, sirenRed, sirenBlue, neon, bomb;
    AddSirenBase(sirenBase, body);
    // The red lamp goes on the -1 side and the blue one on the +1 side.
    AddSirenLamp(sirenRed, body, -1);
    AddSirenLamp(sirenBlue, body, 1);
    AddNeonStrips(neon, body);
    AddBomb(bomb, body);
    m->sirenBase = MakePart(sirenBase);
    m->sirenRed = MakePart(sirenRed);
    m->sirenBlue = MakePart(sirenBlue);
    m->neonStrips = MakePart(neon);
    m->neonGlow = GlowMesh(shape);
    m->bomb = MakePart(bomb);
    for (int slot = 0; slot < kDecalSlots; ++slot) {
        MeshBuilder decal;
        AddDecalSlot(decal, body, slot);
        m->decals[static_cast<size_t>(slot)] = MakePart(decal);
    }
    return m;
}

using MeshCache = std::map<std::pair<std::string, int>, std::unique_ptr<CarMeshes>>;

// The showroom makes every car of the catalogue at full detail for its pictures; once a new scene is in place, the
// cars that no scene shows any more let their meshes go, which a race would otherwise carry along for nothing.
MeshCache& TheMeshCache() {
    static MeshCache cache;
    // A static initialiser runs once, so the handler is subscribed a single time however often the
    // cache is asked for.
    static const bool sweeps = [] {
        Scenes::Loaded.Subscribe(
            [](Scene&, LoadMode) { std::erase_if(cache, [](const auto& entry) { return !entry.second->InUse(); }); });
        return true;
    }();
    (void)sweeps;
    return cache;
}

}  // namespace

int MeshPart::Triangles() const {
    return mesh ? mesh->TriangleCount() : 0;
}

// The mesh and its surface list come from the same Build call, which keeps each material matched
// to its part.
MeshPart MakePart(const MeshBuilder& builder) {
    MeshPart part;
    part.mesh = builder.Build(&part.surfaces);
    return part;
}

// The set itself holds one pointer to each mesh, so a count above one means that somebody else
// holds it too. One such part keeps the whole set. A new part must be listed here as well, or its
// set could be erased while only that part is still shown.
bool CarMeshes::InUse() const {
    const auto used = [](const MeshPart& part) { return part.mesh && part.mesh.use_count() > 1; };
    const auto anyUsed = [&used](const auto& parts) { return std::ranges::any_of(parts, used); };
    for (const MeshPart* part : {&shell, &windows, &cabin, &cockpit, &shadow, &steeringLow, &steeringHigh, &needle,
                                 &sirenBase, &sirenRed, &sirenBlue, &neonStrips, &neonGlow, &bomb, &plate}) {
        if (used(*part)) return true;
    }
    return anyUsed(lamps) || anyUsed(wheels) || anyUsed(calipers) || anyUsed(spoilers) || anyUsed(decals) ||
           anyUsed(dialMarks);
}

// The name stands for the whole shape: a second shape with the same name gets the meshes of the
// first, even if its measurements differ. The player's set has a key of its own, such as
// "coupe#player", because it holds more parts.
const CarMeshes& MeshesOf(const CarShape& shape, DetailLevel level, bool player) {
    auto& slot = TheMeshCache()[{shape.name + (player ? "#player" : ""), static_cast<int>(level)}];
    // A miss builds the whole set on the spot, so the first request for a car costs far more than
    // later ones.
    if (!slot) slot = MakeMeshes(shape, level, player);
    return *slot;
}

}  // namespace dravelin
