/*
 * Checks that a remote copy of a traffic car shows the model and paint of the master's car and
 * keeps up with its position. Both cars live in one process: the room makes one for the local
 * actor and one for actor 1, and SendState hands the state of the first to the second through an
 * in-memory stream. The room and the library of models are put in place before a car is made.
 * Looks are compared by what is drawn, not by the numbers sent.
 */
#include <set>

#include "../lobby/fake_room.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/online_race/traffic_car_sync.h"
#include "game/traffic/gridlock_visual_adapter.h"
#include "game/traffic/traffic_car.h"
#include "support/harness.h"
#include "value_stream.h"

namespace dravelin::test {
namespace {

constexpr std::string_view kTrafficKind = "Plexo Traffic Vehicles/Saloon";
constexpr const char* kModels[] = {"Model A", "Model B", "Model C", "Model D"};

// Four models that differ in the name of their shell, each with a painted body.
void RegisterLibrary() {
    for (const char* name : kModels) {
        // The name is captured by value; it points to a string constant, so it is still good when
        // the template is built later.
        Template::Register(name, [name](SceneObject& root) {
            SceneObject& shell = root.AddChild("Body").AddChild(name);
            shell.Add<MeshRenderer>(Mesh::Cube(), Material::Make("Lit", "Body Paint"));
        });
    }
    Resources::Register<const ZD_GridlockTrafficLibrary>(std::string(ZD_GridlockTrafficLibrary::kResourceName), [] {
        auto library = std::make_shared<ZD_GridlockTrafficLibrary>();
        for (const char* name : kModels) library->passengerVehicles.push_back(Resources::Load<const Template>(name));
        library->sedanLarge = library->passengerVehicles.front();
        return library;
    });
    Template::Register(std::string(kTrafficKind), [](SceneObject& root) {
        root.Add<BoxCollider>().SetSize({2, 1.5f, 5});
        root.Add<Rigidbody>().SetMass(1200);
        root.Add<ZD_TrafficCar>();
        root.Add<TrafficCarSync>();
    });
}

struct Look {
    std::string model;
    Color paint;
    bool operator==(const Look&) const = default;
};

Look LookOf(const SceneObject& car) {
    const ZD_GridlockTrafficVisualAdapter& adapter = *car.Get<ZD_GridlockTrafficVisualAdapter>();
    const Ref<SceneObject> body = adapter.visualInstance->FindChild("Body");
    // The model is told by its shell, a child that keeps the name given in the template.
    const SceneObject& shell = body->Child(0);
    return {shell.Name(), shell.Get<MeshRenderer>()->materials.front()->GetColor("_BaseColor")};
}

// A new stream starts out writing, so the first call has to be the sender's; Rewind then turns it
// to reading for the receiver.
void SendState(SceneObject& from, SceneObject& to) {
    ValueStream stream;
    from.Get<TrafficCarSync>()->OnSerializeView(stream);
    stream.Rewind();
    to.Get<TrafficCarSync>()->OnSerializeView(stream);
}

TEST(OnlineRace, TrafficCopiesShowTheMastersModelAndPaintEvenAfterItRedrawsThem) {
    FakeRoom& room = FakeRoom::Install();
    room.EnterRoom("Bora", "Ayla", false, "HighwaySunny");
    RegisterLibrary();
    std::set<std::string> models;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        // The master's car, and the copy that this client has of it.
        SceneObject& master = *room.Make(kTrafficKind, {}, {}, room.localActor);
        SceneObject& copy = *room.Make(kTrafficKind, {}, {}, 1);
        ASSERT_TRUE(copy.Get<TrafficCarSync>()->IsRemote());
        SendState(master, copy);
        EXPECT_EQ(LookOf(copy), LookOf(master));
        models.insert(LookOf(master).model);

        // The pool put the master's car elsewhere with a new look; a state that carries the same look again keeps the
        // copy's model as it is.
        master.Get<ZD_TrafficCar>()->OnReAligned();
        SendState(master, copy);
        EXPECT_EQ(LookOf(copy), LookOf(master));
        // An equal look could also come from a model built anew, so the instance itself is
        // compared before and after the repeated state.
        const Ref<SceneObject> shown = copy.Get<ZD_GridlockTrafficVisualAdapter>()->visualInstance;
        SendState(master, copy);
        EXPECT_EQ(copy.Get<ZD_GridlockTrafficVisualAdapter>()->visualInstance, shown);
    }
    EXPECT_GT(models.size(), 1u) << "the draws should have chosen more than one model";
}

TEST(OnlineRace, ATrafficLookThatIsNoChoiceOfThisGameIsDrawnHere) {
    FakeRoom& room = FakeRoom::Install();
    room.EnterRoom("Bora", "Ayla", false, "HighwaySunny");
    RegisterLibrary();
    SceneObject& copy = *room.Make(kTrafficKind, {}, {}, 1);
    ZD_GridlockTrafficVisualAdapter& adapter = *copy.Get<ZD_GridlockTrafficVisualAdapter>();
    // A model past the end, one below zero, and one that fits (2 of 0 to 3) with a colour of -1.
    // The checks accept any choice made instead, as long as it lies in range.
    for (const auto& [model, color] : {std::pair{99, 3}, {-7, 1000}, {2, -1}}) {
        adapter.ShowLook(copy.Get<ZD_TrafficCar>().Get(), model, color);
        EXPECT_GE(adapter.modelChoice, 0);
        EXPECT_LT(adapter.modelChoice, 4);
        EXPECT_GE(adapter.colorChoice, 0);
        EXPECT_LT(adapter.colorChoice, static_cast<int>(std::size(ZD_GridlockTrafficVisualAdapter::TrafficBodyColors)));
        ASSERT_TRUE(adapter.visualInstance);
    }
}

TEST(OnlineRace, ATrafficCopyFollowsItsMastersCarAndJumpsWhenThePoolMovesIt) {
    FakeRoom& room = FakeRoom::Install();
    room.EnterRoom("Bora", "Ayla", false, "HighwaySunny");
    RegisterLibrary();
    SceneObject& master = *room.Make(kTrafficKind, {1.75f, 0, 100}, {}, room.localActor);
    SceneObject& copy = *room.Make(kTrafficKind, {1.75f, 0, 100}, {}, 1);
    copy.SetActive(true);
    const Ref<Rigidbody> body = master.Get<Rigidbody>();
    body->SetUseGravity(false);
    body->SetKinematic(true);
    // The master's car drives on at 20 m/s; its copy hears of it a few times a second.
    for (int i = 0; i < 10; ++i) {
        // Steps of 4 m every 0.2 s agree with the 20 m/s that is sent. The last state says z =
        // 136, and 0.2 s later the copy is expected near 140, so it has to carry on with the
        // velocity it was told.
        master.SetPosition({1.75f, 0, 100 + 4.0f * static_cast<float>(i)});
        body->SetVelocity({0, 0, 20});
        SendState(master, copy);
        RunSeconds(0.2);
    }
    // Where the master's car is now, not a stretch behind it.
    EXPECT_NEAR(copy.Position().z, 100 + 4.0f * 9 + 4, 0.5f);
    // Put far ahead by the pool: there at once.
    master.SetPosition({-5.25f, 0, 600});
    // The jump is about 460 m, and two frames leave no time to glide there. At 20 m/s they add
    // less than a metre, which the tolerance of 2 covers.
    SendState(master, copy);
    RunFrames(2);
    EXPECT_NEAR(copy.Position().z, 600, 2);
    EXPECT_NEAR(copy.Position().x, -5.25f, 0.1f);
}

}  // namespace
}  // namespace dravelin::test
