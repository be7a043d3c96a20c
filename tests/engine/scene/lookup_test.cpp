/*
 * Builds small object trees and checks which objects and components the searches and messages
 * reach. Searches skip inactive objects unless told otherwise, while a component's own disabled
 * flag does not hide it. Results come as refs or pointers to live objects, so a destroyed target
 * stays findable until its frame ends. The last test covers layer numbers, which come from one
 * table shared by the whole program and are not reset by the fixture.
 */
#include <gmock/gmock.h>

#include "engine/scene/frame_loop.h"
#include "engine/scene/layers.h"
#include "engine/scene/lookup.h"
#include "engine/scene/template.h"
#include "probe.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Lookup : public testing::Test {
protected:
    void TearDown() override { FrameLoop::DestroyEverything(); }
};

template <class T>
std::vector<std::string> OwnerNames(const std::vector<Ref<T>>& found) {
    std::vector<std::string> names;
    // Follows each ref without testing it, so the list must be read before a frame can destroy
    // what it names.
    for (const Ref<T>& component : found) names.push_back(component->Object().Name());
    return names;
}

TEST_F(Lookup, ByTypeInConstructionOrder) {
    SceneObject& b = SceneObject::Create("B");
    b.Add<Marker>();
    SceneObject& a = SceneObject::Create("A");
    a.Add<SpecialMarker>();
    // The list for a type exists from its first search; later components join it.
    EXPECT_THAT(OwnerNames(FindAll<Marker>()), ElementsAre("B", "A"));
    SceneObject& hidden = a.AddChild("Hidden");
    hidden.SetActive(false);
    hidden.Add<Marker>();
    b.AddChild("Late").Add<Marker>().SetEnabled(false);

    // A search for a base type also finds derived ones, so A's SpecialMarker counts as a Marker.
    // Late is disabled but its object is active, so it is listed; Hidden's object is inactive, so
    // it is not.
    EXPECT_THAT(OwnerNames(FindAll<Marker>()), ElementsAre("B", "A", "Late"));
    EXPECT_THAT(OwnerNames(FindAll<Marker>(Search::WithInactive)), ElementsAre("B", "A", "Hidden", "Late"));
    EXPECT_THAT(OwnerNames(FindAll<SpecialMarker>()), ElementsAre("A"));
    EXPECT_EQ(FindFirst<Probe>(), nullptr);

    b.Destroy();
    EXPECT_THAT(OwnerNames(FindAll<Marker>()), ElementsAre("B", "A", "Late")) << "gone at the end of the frame";
    RunFrames(1);
    EXPECT_THAT(OwnerNames(FindAll<Marker>()), ElementsAre("A"));
}

TEST_F(Lookup, ACachedLookupFindsAgainOnceItsTargetIsGone) {
    SceneObject& first = SceneObject::Create("First");
    first.Add<Probe>("first");
    EXPECT_EQ(FindCached<Probe>()->tag, "first");
    SceneObject::Create("Second").Add<Probe>("second");
    EXPECT_EQ(FindCached<Probe>()->tag, "first");
    first.Destroy();
    RunFrames(1);
    // Once the remembered component is destroyed the cache looks again, instead of handing back
    // null or a dead component.
    EXPECT_EQ(FindCached<Probe>()->tag, "second");
}

TEST_F(Lookup, ByNamePathParentAndChildren) {
    const TemplatePtr recipe = Template::Make("Car", [](SceneObject& root) {
        SceneObject& body = root.AddChild("Body");
        body.Add<Probe>("body");
        SceneObject& door = body.AddChild("Door");
        door.Add<Marker>();
        door.SetActive(false);
        body.AddChild("Hood").Add<Probe>("hood");
        // Inside a recipe the tree is inactive, yet the search relative to its root works.
        Note("in recipe: " + root.GetInChildren<Probe>()->tag);
        Note("in recipe: " + std::to_string(root.GetAllInChildren<Marker>().size()));
    });
    TakeJournal();
    SceneObject& car = recipe->Instantiate();
    // Other entries, such as the probes' own life steps, land in the journal as well, so the check
    // asks for these two among them. The marker count is 0 because Door was itself switched off,
    // unlike the rest of the recipe's tree.
    EXPECT_THAT(TakeJournal(), testing::IsSupersetOf({"in recipe: body", "in recipe: 0"}));

    SceneObject& door = *car.FindChild("Body/Door");
    EXPECT_EQ(door.Name(), "Door");
    EXPECT_EQ(car.FindChild("Body/Window"), nullptr);
    EXPECT_EQ(car.FindChild("Door"), nullptr) << "only direct children, or a path";
    EXPECT_EQ(SceneObject::Find("Door"), nullptr) << "inactive objects are not found by name";
    EXPECT_EQ(SceneObject::Find("Hood")->Parent()->Name(), "Body");
    EXPECT_EQ(door.GetInParent<Probe>()->tag, "body");
    EXPECT_EQ(car.GetAllInChildren<Marker>(Search::WithInactive).size(), 1u);
    EXPECT_EQ(car.GetAllInChildren<Probe>().size(), 2u);
    EXPECT_EQ(door.GetInChildren<Marker>(), door.Get<Marker>()) << "the object itself counts, active or not";

    std::vector<std::string> tree;
    for (const Ref<SceneObject>& object : car.Tree(Search::WithInactive)) tree.push_back(object->Name());
    // The walk goes depth first, a parent before its children and siblings in their order. The
    // instance's name is the template's with "(Clone)" added.
    EXPECT_THAT(tree, ElementsAre("Car(Clone)", "Body", "Door", "Hood"));

    SceneObject& hood = *car.FindChild("Body/Hood");
    hood.SetSiblingIndex(0);
    EXPECT_EQ(hood.SiblingIndex(), 0);
    // Hood moved to the front, which pushes Door from place 0 to place 1.
    EXPECT_EQ(car.FindChild("Body")->Child(1).Name(), "Door");
    EXPECT_THROW(car.Child(5), std::out_of_range);
}

TEST_F(Lookup, MessagesReachActiveObjectsOnly) {
    SceneObject& panel = SceneObject::Create("Panel");
    Probe& own = panel.Add<Probe>("own");
    Probe& second = panel.Add<Probe>("second");
    second.SetEnabled(false);
    Probe& shown = panel.AddChild("Shown").Add<Probe>("shown");
    SceneObject& hidden = panel.AddChild("Hidden");
    Probe& hiddenProbe = hidden.Add<Probe>("hidden");
    Probe& deep = hidden.AddChild("Deep").Add<Probe>("deep");
    hidden.SetActive(false);

    panel.SendMessage("Animate");
    // A broadcast goes down the tree, where SendMessage stays with the object's own components. It
    // stops at Hidden, so Deep misses it too although its own flag is still set.
    panel.BroadcastMessage("GetNumber");
    hidden.SendMessage("Lost");
    EXPECT_THAT(own.messages, ElementsAre("Animate", "GetNumber"));
    EXPECT_THAT(second.messages, ElementsAre("Animate", "GetNumber")) << "disabled components hear them too";
    EXPECT_THAT(shown.messages, ElementsAre("GetNumber"));
    EXPECT_THAT(hiddenProbe.messages, IsEmpty());
    EXPECT_THAT(deep.messages, IsEmpty());
}

TEST(Layers, NamesGetNumbersInTheOrderAskedUntilTheyRunOut) {
    EXPECT_EQ(LayerNamed("Default"), kDefaultLayer);
    // The two checks below need Traffic and Road to be new names here, with no other name numbered
    // between them.
    const int traffic = LayerNamed("Traffic");
    EXPECT_EQ(LayerNamed("Road"), traffic + 1);
    EXPECT_EQ(LayerNamed("Traffic"), traffic);

    LogCapture log;
    std::vector<int> layers;
    for (int extra = 0; extra < kLayerCount; ++extra) layers.push_back(LayerNamed("Extra " + std::to_string(extra)));
    EXPECT_EQ(*std::max_element(layers.begin(), layers.end()), kLayerCount - 1);
    EXPECT_EQ(layers.back(), kDefaultLayer);
    // Default, Traffic and Road hold three places, so of the kLayerCount new names the last three
    // find none. Each of those logs a message and falls back to the default layer.
    EXPECT_EQ(log.Count("No layer is left"), 3);
}

}  // namespace
}  // namespace dravelin::test
