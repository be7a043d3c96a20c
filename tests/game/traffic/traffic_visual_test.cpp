/*
 * Places traffic cars on a loaded road and checks the model each one shows: its scale against the
 * body box, the template it is chosen from, and lamps that follow the car and the scene. A test
 * calls LoadRoad first, gets a car from a template or PlaceCar, and reads the outcome through the
 * car's gridlockVisualAdapter. OnReAligned swaps the model at once, while lamp colours are read
 * after frames have run. The last test puts the game's registered templates through similar checks
 * and compares the model's outline with the collider.
 */
#include "content/cars/car_content.h"
#include "content/scenes/traffic.h"
#include "traffic_fixture.h"

namespace dravelin::test {
namespace {

// The adapter and its visualInstance are dereferenced before any check, so the car must already
// have a model. OnReAligned replaces that model, so call this again after a placement instead of
// keeping the reference.
SceneObject& Visual(const ZD_TrafficCar& car) {
    SceneObject& visual = *car.gridlockVisualAdapter->visualInstance;
    EXPECT_EQ(visual.Name(), ZD_GridlockTrafficVisualAdapter::kVisualName);
    EXPECT_EQ(visual.Parent(), &car.Object());
    return visual;
}

TEST(TrafficVisual, TheModelIsFittedToTheBodyBoxWhichStaysAsItWas) {
    // The test model is 2 m wide and 5 m long.
    const struct {
        Vec3 body;
        // Width and length ratios against the 2 m by 5 m model, times 1.28. The first box gives
        // 1.1 and 1.0, so 1.0 × 1.28 = 1.28. The second gives 2 and 4, which the limits bring down
        // to 1.45, so 1.856. The third gives 0.6 twice, raised to 0.75, so 0.96.
        float scale;
    } cases[] = {{{2.2f, 1.5f, 5}, 1.28f},           // the length fits, the width would allow more
                 {{4, 1.5f, 20}, 1.45f * 1.28f},     // each ratio held to its limit, the smaller one wins
                 {{1.2f, 1.5f, 3}, 0.75f * 1.28f}};  // never below three quarters
    LoadRoad([] { AddPool(); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.x);
        const Vec3 body = c.body;
        // The builder captures the box size by value, so it doesn't depend on the loop's variables
        // when Instantiate runs it. Every round registers the same name again, and the Load below
        // has to find the newest box.
        Template::Register("Fitted", [body](SceneObject& root) { BuildCar(root, body, 10); });
        ZD_TrafficCar& car = *Resources::Load<const Template>("Fitted")->Instantiate().Get<ZD_TrafficCar>();
        const Ref<BoxCollider> collider = car.bodyCollider;
        SceneObject& first = Visual(car);
        EXPECT_NEAR(first.LocalScale().x, c.scale, 1e-4f);
        EXPECT_EQ(first.LocalScale().x, first.LocalScale().z);
        EXPECT_FALSE(car.Object().Get<MeshRenderer>()->Enabled());
        EXPECT_TRUE(car.wheelModels.empty());

        car.OnReAligned();
        SceneObject& second = Visual(car);
        // No frame has run since the swap, so the old model can still be compared and read. It has
        // to be switched off already, or two models would show in the same frame.
        EXPECT_NE(&first, &second);
        EXPECT_FALSE(first.IsActiveSelf());
        EXPECT_NEAR(second.LocalScale().y, c.scale, 1e-4f);
        // Fitting reads the box and must not write it: a box scaled along with the model would
        // change what the car hits and skew the next fit.
        EXPECT_EQ(car.bodyCollider, collider);
        EXPECT_EQ(collider->Size(), body);
        EXPECT_EQ(car.Object().Get<BoxCollider>(), collider);
        EXPECT_FALSE(car.Object().Get<MeshRenderer>()->Enabled());
        car.Object().Destroy();
        RunFrames(1);
    }

    SceneObject& thin = SceneObject::Create("Thin");
    Box(thin, "Sheet", {}, {0.005f, 1, 4}, "Body Paint");
    // With no box there is nothing to fit against, so the plain 1.28 remains.
    EXPECT_EQ(ZD_GridlockTrafficVisualAdapter::CalculateVisualScale(nullptr, thin), kUnitScale * 1.28f);
    const BoxCollider& box = SceneObject::Create("Box").Add<BoxCollider>();
    // A ratio against a model 5 mm wide would divide by almost nothing. The result is then unit
    // scale, without even the 1.28.
    EXPECT_EQ(ZD_GridlockTrafficVisualAdapter::CalculateVisualScale(&box, thin), kUnitScale);
}

// A model made anew at each placement brings materials of its own; once it is gone, nothing keeps them.
TEST(TrafficVisual, APutBackCarHoldsOnToNoneOfItsEarlierModelsMaterials) {
    LoadRoad([] { AddPool(); });
    ZD_TrafficCar& car = PlaceCar(1, 20, 10);
    const Ref<SceneObject> wheel = Visual(car).FindChild("Wheels/FrontLeft");
    ASSERT_TRUE(wheel);
    // A weak pointer watches the material without owning it, so it expires only when the last
    // owner has let go.
    const std::weak_ptr<Material> first = wheel->Get<MeshRenderer>()->materials.front();
    ASSERT_FALSE(first.expired());
    // The frame after each placement lets the replaced model go. A list that kept collecting old
    // materials would still hold the first one at the end.
    for (int placement = 0; placement < 200; ++placement) {
        car.OnReAligned();
        RunFrames(1);
    }
    EXPECT_TRUE(first.expired());
}

TEST(TrafficVisual, BusesAndTrucksGetHeavyModelsAndEmptyListsTheFallbacks) {
    LoadRoad([] { AddPool(); });
    ZD_GridlockTrafficLibrary library;
    // Empty builders will do, since only the choice of template is tested. With a single entry in
    // each list, the outcome doesn't depend on how an entry is picked.
    library.passengerVehicles = {Template::Make("Passenger", [](SceneObject&) {})};
    library.heavyVehicles = {Template::Make("Heavy", [](SceneObject&) {})};
    library.sedanLarge = Template::Make("Sedan", [](SceneObject&) {});
    library.hatchback = Template::Make("Hatchback", [](SceneObject&) {});
    ZD_TrafficCar& car = PlaceCar(1, 50, 0);
    const struct {
        const char* name;
        bool bus;
        // Either the name or the flag is enough for a heavy model: "Minibus" matches with "bus" in
        // lower case inside a word, and "Saloon" becomes heavy through isBusTrafficCar alone.
        const char* model;
    } cases[] = {{"City Bus 2", false, "Heavy"},
                 {"Minibus", false, "Heavy"},
                 {"Truck", false, "Heavy"},
                 {"Saloon", true, "Heavy"},
                 {"Saloon", false, "Passenger"}};
    for (const auto& c : cases) {
        car.Object().SetName(c.name);
        car.isBusTrafficCar = c.bus;
        EXPECT_EQ(library.GetPrefabFor(&car)->Name(), c.model) << c.name;
    }
    EXPECT_EQ(library.GetPrefabFor(nullptr), library.sedanLarge);
    library.passengerVehicles.clear();
    // The car is still the plain "Saloon" of the last case, so it asks for the passenger list.
    // Once that is empty, sedanLarge comes first and hatchback only when sedanLarge is null.
    EXPECT_EQ(library.GetPrefabFor(&car), library.sedanLarge);
    library.sedanLarge = nullptr;
    EXPECT_EQ(library.GetPrefabFor(&car), library.hatchback);
}

Color Emission(const std::vector<Ref<MeshRenderer>>& renderers) {
    EXPECT_FALSE(renderers.empty());
    // Only the first renderer speaks for the group. An empty group fails the expectation above and
    // yields a default colour, because front() on an empty vector is undefined.
    return renderers.empty() ? Color{} : renderers.front()->PropertyBlock().GetColor("_EmissionColor");
}

TEST(TrafficVisual, LampsFollowTheCarAndTheScene) {
    LoadRoad([] { AddPool(); });
    ZD_TrafficCar& car = PlaceCar(1, 50, 10);
    const ZD_GridlockTrafficVisualAdapter& lamps = *car.gridlockVisualAdapter;
    // The stop lamp that sits inside the front lamps by mistake is neither lit nor counted as a head lamp.
    const Ref<SceneObject> nested = Visual(car).FindChild("Lights/FrontLights/StopLights");
    ASSERT_TRUE(nested);
    EXPECT_FALSE(nested->Get<MeshRenderer>()->Enabled());
    EXPECT_EQ(lamps.frontRenderers.size(), 1u);

    RunFrames(1);
    EXPECT_EQ(Emission(lamps.frontRenderers), Color(0.78f, 0.76f, 0.7f, 1) * 0.35f);
    EXPECT_EQ(Emission(lamps.brakeRenderers), Color(0.72f, 0.025f, 0.012f, 1) * 0.55f);
    EXPECT_FALSE(lamps.stopLightGroups[0]->IsActiveSelf());

    Race().night = true;
    car.distance = 20;
    RunFrames(2);
    EXPECT_EQ(Emission(lamps.frontRenderers), Color(1, 0.98f, 0.9f, 1) * 1.8f);
    EXPECT_EQ(Emission(lamps.brakeRenderers), Color(1, 0.035f, 0.012f, 1) * 2.15f);
    EXPECT_TRUE(lamps.stopLightGroups[0]->IsActiveSelf());

    // Indicators blink in the first half of each second only, and hazards light both sides.
    for (const auto signal : {ZD_TrafficCar::SignalsOn::Left, ZD_TrafficCar::SignalsOn::All}) {
        car.signalsOn = signal;
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames(1);
            // The expected state comes from the car's own timer, not from the frame count, so the
            // frame length doesn't matter. At 0.49 the lamps are lit, at 0.5 they are dark.
            const bool lit = car.signalTimer < 0.5f;
            EXPECT_EQ(lamps.leftSignalGroups[0]->IsActiveSelf(), lit);
            EXPECT_EQ(lamps.rightSignalGroups[0]->IsActiveSelf(), lit && signal == ZD_TrafficCar::SignalsOn::All);
            // In the dark half the colour only has to differ from the lit one; no exact value is
            // required.
            EXPECT_EQ(Emission(lamps.leftSignalRenderers) == Color(1, 0.48f, 0.04f, 1) * 1.45f, lit);
        }
    }
    // Only the lamps glow: every real light of the car stays dark.
    for (const Ref<Light>& light : car.Object().GetAllInChildren<Light>(Search::WithInactive)) {
        EXPECT_FALSE(light->Enabled());
        EXPECT_EQ(light->intensity, 0);
    }
    // Guards against the loop above passing merely because the car has no lights.
    EXPECT_FALSE(car.headLights.empty());
}

}  // namespace
}  // namespace dravelin::test

namespace dravelin::test {
namespace {

// How far the model may stand out beyond the body box on each side, along x and z. Height is not
// compared.
constexpr float kFitMetres = 0.3f;

// Every renderer of the model but its shadow on the ground, in the world.
Bounds Outline(SceneObject& model) {
    Bounds outline;
    bool first = true;
    for (const Ref<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || renderer->Object().Name() == "Shadow") continue;
        const Bounds b = renderer->Object().BoundsToWorld(renderer->mesh->LocalBounds());
        // The first box replaces the default Bounds, whose own extents would otherwise count
        // towards the outline. A model without usable renderers returns that default.
        if (first) outline = b;
        outline.Include(b);
        first = false;
    }
    return outline;
}

TEST(TrafficVisual, TheGamesTrafficShowsTheLibrarysModelsWithTheirLamps) {
    LoadRoad([] {
        RegisterCars();
        scenes::RegisterTraffic();
        AddPool();
    });
    for (const char* name : {"Traffic Vehicle Car", "Traffic Vehicle Compact", "Traffic Vehicle Truck"}) {
        SCOPED_TRACE(name);
        // The checks have to hold for whichever model a placement gets, so each template is placed
        // several times.
        for (int trip = 0; trip < 4; ++trip) {
            SceneObject& object = Resources::Load<const Template>(name)->Instantiate({kLaneX[1], 0, 50}, Quat{});
            ZD_TrafficCar& car = *object.Get<ZD_TrafficCar>();
            const ZD_GridlockTrafficVisualAdapter& look = *car.gridlockVisualAdapter;
            ASSERT_TRUE(look.applied);
            const float scale = look.visualInstance->LocalScale().x;
            // The same limits as in the fitting test: 0.96 at the least and 1.856 at the most.
            EXPECT_GE(scale, 0.75f * 1.28f);
            EXPECT_LE(scale, 1.45f * 1.28f);
            EXPECT_EQ(look.wheelSpinTargets.size(), 4u);
            EXPECT_FALSE(look.frontRenderers.empty());
            EXPECT_GE(look.brakeRenderers.size(), 2u);  // tail and stop lamps
            EXPECT_FALSE(look.leftSignalRenderers.empty());
            EXPECT_FALSE(look.rightSignalRenderers.empty());
            EXPECT_FALSE(car.headLights.empty());
            EXPECT_EQ(car.signalLights.size(), 2u);
            // What the player sees stays on what he can hit.
            const Bounds box = car.bodyCollider->WorldBounds();
            const Bounds seen = Outline(*look.visualInstance);
            EXPECT_GE(seen.min.x, box.min.x - kFitMetres);
            EXPECT_LE(seen.max.x, box.max.x + kFitMetres);
            EXPECT_GE(seen.min.z, box.min.z - kFitMetres);
            EXPECT_LE(seen.max.z, box.max.z + kFitMetres);
            RunFrames(1);
            for (const Ref<Light>& light : object.GetAllInChildren<Light>(Search::WithInactive))
                EXPECT_FALSE(light->Enabled());
            object.Destroy();
        }
    }
}

}  // namespace
}  // namespace dravelin::test
