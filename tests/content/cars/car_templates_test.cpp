/*
 * Builds the catalogue's cars from their templates and checks the object tree, names, materials
 * and triangle counts that other code looks up. BuildCar makes a car, Part finds an object in it
 * and DrawnBy demands visible geometry there. Part and DrawnBy throw when they find nothing, so
 * calling them is already a check, and the exception fails the running test.
 */
#include <set>

#include "content/cars/addons.h"
#include "content/cars/car_content.h"
#include "content/cars/car_model.h"
#include "content/cars/catalogue_cars.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

using namespace car_parts;

SceneObject& BuildCar(const std::string& name) {
    // A static local is initialised once, so the cars are registered on the first call and not
    // again, whichever test comes first.
    static const bool registered = (RegisterCars(), true);
    (void)registered;
    const auto recipe = Resources::Load<const Template>(name);
    if (!recipe) throw std::runtime_error("no template " + name);
    return recipe->Build();
}

// The object at a path below the car, failing the test when it is missing.
SceneObject& Part(const SceneObject& car, const std::string& path) {
    const Ref<SceneObject> found = car.FindChild(path);
    if (!found) throw std::runtime_error(car.Name() + " has no " + path);
    return *found;
}

// A missing renderer, a missing mesh and a mesh without triangles all count as drawing nothing.
// The reference returned belongs to the object and is good only while that object lives.
const MeshRenderer& DrawnBy(const SceneObject& object) {
    const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
    if (!renderer || !renderer->mesh || renderer->mesh->TriangleCount() == 0)
        throw std::runtime_error(object.Name() + " draws nothing");
    return *renderer;
}

std::string Join(const char* parent, const char* child) {
    return fmt::format("{}/{}", parent, child);
}

// Only the text is lowered, so the part looked for must be given in lower case: "Body Paint"
// contains "paint", but a search for "Paint" would find nothing.
bool Contains(const std::string& text, const char* part) {
    std::string lower = text;
    // Through unsigned char first, because std::tolower is undefined for the negative values a
    // plain char may hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find(part) != std::string::npos;
}

TEST(CarTemplates, TheCatalogueHasItsEighteenCarsInOrderEachWithAnOutlineOfItsOwn) {
    const std::vector<std::string> expected = {
        "Skala", "PlayerCar1", "PlayerCar2", "PlayerCar3", "PlayerCar4", "PlayerCar5", "Coupe", "Jeep", "Pickup",
        "Sedan", "M3_E36",     "M3_E46",     "T-100",      "350z",       "C63",        "f10",   "Leon", "Rocco"};
    // Fatal on purpose: the loops below index the catalogue by the expected size and would run
    // past a shorter one.
    ASSERT_EQ(CatalogueCars().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(CatalogueCars()[i].name, expected[i]);

    // Told apart by outline: the side views of any two differ somewhere by more than a few centimetres.
    const auto sideDifference = [](const CarShape& a, const CarShape& b) {
        // The length counts as well, so two cars whose lengths differ by more than 0.06 pass
        // whatever their curves do.
        float most = std::abs(a.length - b.length);
        // Stations are fractions of each car's own length, from end to end. At f = 0.25 a car of
        // length 4 is read at 1.0 and one of 4.4 at 1.1, so a merely stretched copy gains nothing
        // from the curves.
        for (float f = -0.5f; f <= 0.5f; f += 0.025f) {
            const float za = f * a.length, zb = f * b.length;
            // The higher of roof and belt is the top of the side view at that station. The belt is
            // compared by itself afterwards, as a difference in it is hidden wherever the roof is
            // higher.
            most = std::max(most,
                            std::abs(std::max(a.roof.At(za), a.belt.At(za)) - std::max(b.roof.At(zb), b.belt.At(zb))));
            most = std::max(most, std::abs(a.belt.At(za) - b.belt.At(zb)));
        }
        return most;
    };
    // j starts after i, so each pair is compared once and no car with itself: 18 cars give 153
    // pairs.
    for (size_t i = 0; i < expected.size(); ++i)
        for (size_t j = i + 1; j < expected.size(); ++j) {
            const CarShape& a = CatalogueCars()[i];
            const CarShape& b = CatalogueCars()[j];
            EXPECT_GT(sideDifference(a, b), 0.06f) << a.name << " and " << b.name;
            EXPECT_FALSE(a.paint == b.paint) << a.name << " and " << b.name;
        }
}

TEST(CarTemplates, EveryCarCarriesTheNamedPartsThatTheGameHangsOnIt) {
    for (const CarShape& shape : CatalogueCars()) {
        SCOPED_TRACE(shape.name);
        SceneObject& car = BuildCar(shape.name);
        EXPECT_EQ(car.Name(), shape.name + "(Clone)");

        // Outside and cockpit, with both steering wheels, the needles and the two camera anchors.
        SceneObject& exterior = Part(car, kExterior);
        SceneObject& interior = Part(car, kInterior);
        EXPECT_TRUE(exterior.IsActiveSelf());
        // The interior starts switched off, yet its parts are looked up below, so FindChild has to
        // reach into inactive objects.
        EXPECT_FALSE(interior.IsActiveSelf());
        DrawnBy(Part(exterior, kShell));
        DrawnBy(Part(exterior, kCabin));
        DrawnBy(Part(interior, kCockpit));
        DrawnBy(Part(exterior, kSteeringWheelLow));
        DrawnBy(Part(interior, kSteeringWheelHigh));
        DrawnBy(Part(interior, kNeedleRpm));
        DrawnBy(Part(interior, kNeedleKmh));
        // The anchors need not draw anything; Part throws if one is missing, so its result can be
        // dropped.
        Part(interior, kCockpitCamera);
        Part(car, kHoodCamera);

        // Paint is the shell's first material and looks like paint; glass is see-through and named as glass.
        const MeshRenderer& shell = DrawnBy(Part(exterior, kShell));
        // at() throws on an empty material list, where an index would read past its end.
        EXPECT_TRUE(Contains(shell.materials.at(0)->Name(), "paint"));
        const MeshRenderer& windows = DrawnBy(Part(exterior, kWindows));
        EXPECT_TRUE(Contains(windows.materials.at(0)->Name(), "glass"));
        EXPECT_EQ(windows.materials.at(0)->EffectiveBlend(), BlendMode::Transparent);
        EXPECT_LT(windows.materials.at(0)->MainColor().a, 0.8f);
        // Starts at 1 because the first material was checked as paint above. The shell may have
        // further materials, but none with glass in its name.
        for (size_t i = 1; i < shell.materials.size(); ++i)
            EXPECT_FALSE(Contains(shell.materials[i]->Name(), "glass")) << shell.materials[i]->Name();

        // Lamps, indicators and plates, all inside the body so they pitch with it.
        for (const char* lamp : {kHeadLights, kTailLights, kBrakeLights, kReverseLights})
            DrawnBy(Part(exterior, Join(kLights, lamp)));
        DrawnBy(Part(exterior, kSignalLeft));
        DrawnBy(Part(exterior, kSignalRight));
        EXPECT_TRUE(Contains(Part(exterior, kPlateFront).Name(), "plate"));
        EXPECT_TRUE(Contains(Part(exterior, kPlateRear).Name(), "plate"));

        // Each wheel hangs alone below a holder of its own, the stock wheel first, so rims can be swapped back; the
        // simulation's wheel holders are those the wheels are drawn in.
        for (const char* wheel : kWheelNames) {
            SceneObject& holder = Part(Part(car, kWheels), wheel);
            // Fatal, since Child(0) is read next. A second child would break the rule that the
            // stock wheel hangs alone.
            ASSERT_EQ(holder.ChildCount(), 1);
            EXPECT_EQ(holder.Child(0).Name(), kStockWheel);
            DrawnBy(holder.Child(0));
        }
        EXPECT_TRUE(car.FindChild("Wheel Colliders"));
        for (const char* caliper : kCaliperNames) DrawnBy(Part(Part(car, kCalipers), caliper));

        // The add-on parts, switched off until the car's record asks for them.
        SceneObject& spoilers = Part(exterior, kSpoilers);
        ASSERT_EQ(spoilers.ChildCount(), kSpoilerCount);
        for (int i = 0; i < spoilers.ChildCount(); ++i) {
            EXPECT_FALSE(spoilers.Child(i).IsActiveSelf());
            EXPECT_TRUE(Contains(DrawnBy(spoilers.Child(i)).materials.at(0)->Name(), "paint"));
        }
        SceneObject& neons = Part(exterior, kNeons);
        ASSERT_EQ(neons.ChildCount(), 6);
        for (int i = 0; i < neons.ChildCount(); ++i) EXPECT_FALSE(neons.Child(i).IsActiveSelf());
        SceneObject& sirens = Part(exterior, kSirens);
        // At least one siren is enough, and only the first is checked for being off.
        ASSERT_GE(sirens.ChildCount(), 1);
        EXPECT_FALSE(sirens.Child(0).IsActiveSelf());
        SceneObject& decals = Part(exterior, kDecals);
        ASSERT_EQ(decals.ChildCount(), kDecalSlots);
        for (int i = 0; i < decals.ChildCount(); ++i) DrawnBy(Part(decals.Child(i), "Decal Mesh"));

        // The bomb's first child carries its light.
        SceneObject& bomb = Part(exterior, kBomb);
        ASSERT_GE(bomb.ChildCount(), 1);
        EXPECT_TRUE(bomb.Child(0).Get<Light>());

        // The managers' objects, the upgrades in their order.
        SceneObject& upgrades = Part(car, Join(kCustomisation, kUpgrades));
        ASSERT_EQ(upgrades.ChildCount(), 5);
        // Compared by index, so reordering either the children or kUpgradeNames alone fails here.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(upgrades.Child(i).Name(), kUpgradeNames[i]);
        for (const char* manager : {kPaint, kGlass, kRims}) Part(Part(car, kCustomisation), manager);
        car.Destroy();
    }
}

// Both cars come from one template, so different first materials mean separate objects and not
// different colours. Painting one car must leave the other as it is, while the mesh and the second
// material stay shared.
TEST(CarTemplates, CopiesOfACarShareTheirMeshesAndNotTheirPaint) {
    SceneObject& first = BuildCar("Coupe");
    SceneObject& second = BuildCar("Coupe");
    const MeshRenderer& a = DrawnBy(Part(first, Join(kExterior, kShell)));
    const MeshRenderer& b = DrawnBy(Part(second, Join(kExterior, kShell)));
    EXPECT_EQ(a.mesh, b.mesh);
    EXPECT_NE(a.materials[0], b.materials[0]);
    EXPECT_EQ(a.materials[1], b.materials[1]);
}

TEST(CarTemplates, SevenRimsAndAtLeastEightDecalsCanBeFitted) {
    // The rims are templates too, named "Rim 0" to "Rim 6", so BuildCar serves for them as well.
    for (int i = 0; i < 7; ++i) DrawnBy(Part(BuildCar("Rim " + std::to_string(i)), "Rim"));
    EXPECT_EQ(RimStyles().size(), 7u);
    EXPECT_GE(DecalMaterials().size(), 8u);
    std::set<std::string> names;
    for (const auto& decal : DecalMaterials()) names.insert(decal->Name());
    // The set drops duplicates, so equal sizes mean that no two decals share a name.
    EXPECT_EQ(names.size(), DecalMaterials().size());
    EXPECT_EQ(BlankDecalMaterial()->MainColor().a, 0);
}

// The counts come from TrianglesOf for a shape and a level, so no car is built. Hero has a lower
// bound too, which catches a model that lost its detail; all bounds are exclusive.
TEST(CarTemplates, TriangleBudgetsHoldAtEveryDistance) {
    for (const CarShape& shape : CatalogueCars()) {
        SCOPED_TRACE(shape.name);
        const int hero = TrianglesOf(shape, DetailLevel::Hero);
        EXPECT_GT(hero, 8000);
        EXPECT_LT(hero, 14000);
        EXPECT_LT(TrianglesOf(shape, DetailLevel::Near), 2800);
        EXPECT_LT(TrianglesOf(shape, DetailLevel::Far), 700);
    }
}

}  // namespace
}  // namespace dravelin::test
