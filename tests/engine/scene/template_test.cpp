/*
 * Tests templates, which build an object tree by running a recipe, and the resource registry that
 * offers templates and other shared things by name. A template keeps a recipe and not a finished
 * tree, so each build or copy runs it afresh, which the serial numbers in the probes' tags make
 * visible. Build stops at an inactive tree, Instantiate goes on to activate it, and Copy finds the
 * recipe again through the root it is given. Resources are made by their factory on first load and
 * shared from then on until they are released.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/scene/frame_loop.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "probe.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

using testing::ElementsAre;

class Templates : public testing::Test {
protected:
    void SetUp() override { TakeJournal(); }
    void TearDown() override { FrameLoop::DestroyEverything(); }
};

// Each run of the recipe gives a new serial number, so a copy shows that the recipe ran again.
TemplatePtr CountingTemplate(int& runs) {
    // The counter is captured by reference, so it must outlive each use of the template. The
    // offsets of root and child matter as well: the pose checks below are worked out from them.
    return Template::Make("Skala", [&runs](SceneObject& root) {
        root.Add<Probe>("skala " + std::to_string(++runs));
        root.AddChild("Mirror", {0, 1, 0.5f});
        root.SetLocalPosition({1, 0, 0});
    });
}

TEST_F(Templates, BuildLeavesTheTreeInactiveAndInstantiateBringsItToLife) {
    int runs = 0;
    const TemplatePtr skala = CountingTemplate(runs);
    SceneObject& parent = SceneObject::Create("Garage");
    parent.SetLocalPosition({0, 0, 10});

    SceneObject& built = skala->Build(&parent);
    EXPECT_EQ(built.Name(), "Skala(Clone)");
    EXPECT_FALSE(built.IsActiveSelf());
    EXPECT_EQ(built.Recipe(), skala);
    // Nothing but the construct note appears, since create and enable wait until the object
    // becomes active.
    EXPECT_THAT(TakeJournal(), ElementsAre("skala 1 construct"));

    SceneObject& placed = skala->Instantiate(&parent);
    EXPECT_TRUE(placed.IsActive());
    // The recipe puts the root at (1, 0, 0) and the parent stands at (0, 0, 10) without a
    // rotation, which adds up to (1, 0, 10).
    EXPECT_EQ(placed.Position(), (Vec3{1, 0, 10})) << "the recipe's pose, relative to the parent";
    EXPECT_THAT(TakeJournal(), ElementsAre("skala 2 construct", "skala 2 create", "skala 2 enable"));

    // A pose given here replaces the recipe's own. The mirror's offset (0, 1, 0.5) turned by 90
    // degrees about the up axis becomes (0.5, 1, 0), and with the root at (5, 0, 0) it ends at
    // (5.5, 1, 0).
    SceneObject& moved = skala->Instantiate({5, 0, 0}, Quat::AngleAxis(90, kUp));
    EXPECT_EQ(moved.Parent(), nullptr);
    EXPECT_EQ(moved.Position(), (Vec3{5, 0, 0}));
    const Vec3 mirror = moved.FindChild("Mirror")->Position();
    EXPECT_NEAR(mirror.x, 5.5f, 1e-5f);
    EXPECT_NEAR(mirror.y, 1, 1e-5f);
    EXPECT_NEAR(mirror.z, 0, 1e-5f);
}

TEST_F(Templates, CopyRunsTheRecipeAgainAtTheOriginalsPose) {
    int runs = 0;
    const TemplatePtr skala = CountingTemplate(runs);
    SceneObject& original = skala->Instantiate();
    original.SetPose({3, 4, 5}, Quat::AngleAxis(30, kUp));
    // Changed after the recipe ran, so the copy's tag tells whether state was copied or made anew.
    original.Get<Probe>()->tag = "changed";

    SceneObject& copy = Copy(original);
    // The name carries one suffix and not two, because the copy is built from the template's name
    // and not from the original's.
    EXPECT_EQ(copy.Name(), "Skala(Clone)");
    EXPECT_EQ(copy.Get<Probe>()->tag, "skala 2") << "a copy holds what the recipe makes, not the original's state";
    EXPECT_EQ(copy.Position(), original.Position());
    EXPECT_EQ(copy.Rotation(), original.Rotation());
    EXPECT_TRUE(copy.IsActive());
    EXPECT_EQ(copy.Recipe(), skala);

    EXPECT_THROW(Copy(SceneObject::Create("Plain")), std::logic_error);
    EXPECT_THROW(Copy(*copy.FindChild("Mirror")), std::logic_error) << "only the root remembers its recipe";
}

// The exception reaches the caller unchanged, and the half-built tree is gone from the roots after
// a frame. The probe was constructed but never created, so it gets no destroy note either.
TEST_F(Templates, ARecipeThatThrowsLeavesNothingBehind) {
    const TemplatePtr broken = Template::Make("Broken", [](SceneObject& root) {
        root.Add<Probe>("half");
        throw std::runtime_error("no mesh");
    });
    EXPECT_THROW(broken->Instantiate(), std::runtime_error);
    RunFrames(1);
    EXPECT_THAT(Scenes::AllRoots(), testing::IsEmpty());
    EXPECT_THAT(TakeJournal(), ElementsAre("half construct"));
}

TEST(CloneSuffix, IsRemovedWherever) {
    // The suffix goes wherever it stands and as often as it occurs, even in the middle of a name.
    // The characters around it stay, so "Skala (Clone)" keeps its trailing space.
    const std::pair<const char*, const char*> cases[] = {
        {"Skala(Clone)", "Skala"}, {"Skala", "Skala"},          {"Skala(Clone)(Clone)", "Skala"},
        {"(Clone)", ""},           {"Skala (Clone)", "Skala "}, {"Ska(Clone)la", "Skala"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(WithoutCloneSuffix(name), expected) << name;
}

struct Mesh {
    int id;
};

// The counter numbers the meshes in the order they are made. Registering makes none; loading Body
// first gives it id 1 and Wheel id 2, the reverse of their registration.
TEST(Resources, AreMadeOnFirstUseAndShared) {
    int made = 0;
    Resources::Register<Mesh>("Wheel", [&made] { return std::make_shared<Mesh>(Mesh{++made}); });
    Resources::Register<Mesh>("Body", [&made] { return std::make_shared<Mesh>(Mesh{++made}); });
    Resources::Register<int>("Wheel", [] { return std::make_shared<int>(7); });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(Resources::FirstLoaded<Mesh>(), nullptr);

    const auto body = Resources::Load<Mesh>("Body");
    const auto wheel = Resources::Load<Mesh>("Wheel");
    EXPECT_EQ(Resources::Load<Mesh>("Wheel"), wheel);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(body->id, 1);
    EXPECT_EQ(*Resources::Load<int>("Wheel"), 7) << "each type has names of its own";
    EXPECT_EQ(Resources::Load<Mesh>("Door"), nullptr);
    // The first loaded is Body, although Wheel was registered before it.
    EXPECT_EQ(Resources::FirstLoaded<Mesh>(), body);

    // Releasing makes the registry forget the mesh without destroying it, as the test still holds
    // a shared pointer. The next load therefore runs the factory a third time and gives id 3.
    Resources::Release(wheel.get());
    EXPECT_EQ(wheel->id, 2) << "its users keep it";
    EXPECT_EQ(Resources::Load<Mesh>("Wheel")->id, 3);
}

// A template registered with a path is found under that path alone; its bare name finds nothing.
// Without a path the name serves as the key. The type asked for is const Template, which is part
// of the lookup.
TEST(Resources, TemplatesAreOfferedByNameOrPath) {
    const TemplatePtr cone = Template::Register("Cone", [](SceneObject&) {});
    const TemplatePtr van = Template::Register(
        "Van", [](SceneObject&) {}, "Traffic Vehicles/Van");
    EXPECT_EQ(Resources::Load<const Template>("Cone"), cone);
    EXPECT_EQ(Resources::Load<const Template>("Traffic Vehicles/Van"), van);
    EXPECT_EQ(Resources::Load<const Template>("Van"), nullptr);
}

}  // namespace
}  // namespace dravelin::test
