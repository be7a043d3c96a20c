/*
 * Tests the game's networking layer inside a running frame loop, against a real relay and an
 * opponent that is a bare client. The fixture polls the relay and the opponent in the network
 * phase of each frame, so running frames is what moves all three sides. CarProbe stands for a
 * synchronised car, RaceHandler for a receiver of calls that exists only in the race scene, and
 * Watcher writes down the room's events. The relay allows more than the game does, which lets the
 * tests tell the game's own refusals from the relay's.
 */
#include "net/realtime/scene/realtime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "server/relay/relay.h"
#include "support/harness.h"

namespace dravelin {
namespace {

using realtime::RpcTarget;
using realtime::Value;

constexpr const char* kKey = "the key of this test's relay";
constexpr const char* kCar = "Plexo Player Vehicles/Probe";

// A car's observed part: its owner works out its values when it is enabled, as a car's dressing does.
class CarProbe : public RealtimeCallbacks {
public:
    // The start values are ones that no test sends, so a probe that was never given a state can be
    // recognised.
    float speed = -1;
    std::int32_t gear = -1;
    // -2 means that no step has run yet. It differs from the -1 of speed, so a step that came
    // before the first state would be recorded as -1 and stay visible.
    float speedAtFirstStep = -2;

    // One method serves both directions: writing sends the copies, reading overwrites them. The
    // order of speed and gear is the order of the values in the state.
    void OnSerializeView(realtime::StateStream& stream, const SerializeInfo&) override {
        float readSpeed = speed;
        std::int32_t readGear = gear;
        stream.Serialize(readSpeed);
        stream.Serialize(readGear);
        // The members are assigned only after the whole state was read, so one that breaks off or
        // has a wrong type leaves both as they were.
        if (stream.IsReading() && !stream.Complete()) return;
        speed = readSpeed;
        gear = readGear;
    }

private:
    void OnEnable() override {
        // A copy of someone else's car skips this and has to get its values from its owner's
        // state.
        if (Object().Get<NetworkView>()->IsMine()) {
            speed = 42.5f;
            gear = 3;
        }
    }
    void OnPhysicsStep() override {
        if (speedAtFirstStep == -2) speedAtFirstStep = speed;
    }
};

// Only the race scene has it: a call for it that came before the scene would find no one.
class RaceHandler : public RealtimeCallbacks {
public:
    // Static because the handler is made by the scene load, and the tests read the list without
    // having to find the object.
    static inline std::vector<int> heard;

private:
    void OnCreate() override {
        // The template argument fixes what the call must carry: exactly one int. Other arguments
        // do not reach the lambda.
        Object().Get<NetworkView>()->RegisterRpc<int>(
            "Hello", this, [](int number, const realtime::RpcInfo&) { heard.push_back(number); });
    }
};

class Watcher : public RealtimeCallbacks {
public:
    // One list for all events, so their order is checked along with their number.
    std::vector<std::string> events;

    void OnJoinedRoom() override { events.push_back("joined"); }
    void OnPlayerEnteredRoom(const realtime::Player& player) override {
        events.push_back("entered " + player.nickName);
    }
    void OnPlayerLeftRoom(const realtime::Player& player) override { events.push_back("left " + player.nickName); }
};

void RegisterContent() {
    // The same template stands under both paths, so when one is refused it is for its path and not
    // for its content.
    for (const char* path : {kCar, "Screens/Probe"})
        Template::Register(
            "Probe",
            [](SceneObject& root) {
                NetworkView& view = root.Add<NetworkView>();
                // The view serialises the components listed here. There is one, so a car's state
                // has one part, holding speed and gear.
                view.observed = {Ref<RealtimeCallbacks>(&root.Add<CarProbe>())};
            },
            path);
    Scenes::Register({"Menu", 1, [] {}});
    // Showroom exists but is not on the game's list, while HighwayRainy is on the list but is
    // never registered. These are the two ways in which a scene can be refused.
    Scenes::Register({"Showroom", 2, [] {}});
    Scenes::Register({"HighwaySunny", 3, [] {
                          SceneObject& handler = SceneObject::Create("Handler");
                          // The calls to "Hello" are addressed to view 1, which exists only once
                          // this scene is loaded.
                          handler.Add<NetworkView>().sceneViewId = 1;
                          handler.Add<RaceHandler>();
                      }});
}

// A relay more lenient than the game, so that what the game itself refuses can reach it; an opponent that is a bare
// client of its own; the game's client configured for both.
class RealtimeTest : public testing::Test {
protected:
    RealtimeTest() : relay(Options()) {
        RegisterContent();
        Scenes::Load("Menu");
        test::RunFrames(1);
        realtime::ClientSettings settings;
        settings.port = relay.Port();
        settings.sharedKey = kKey;
        Realtime::Configure(settings);
        Realtime::SetAllowLists({"Plexo Player Vehicles/"}, {"HighwaySunny", "HighwayRainy"});
        Realtime::SetAutomaticallySyncScene(true);
        // Everything runs on the test's thread. The short sleep gives the datagrams some real time
        // to cross the loopback between frames.
        FrameLoop::At(Phase::Network).Subscribe([this] {
            relay.Poll();
            opponent.Poll();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        });
        opponent.SetNickName("Host");
        realtime::ClientSettings opponentSettings = settings;
        EXPECT_TRUE(opponent.Connect(opponentSettings));
        Realtime::SetNickName("Guest");
        EXPECT_TRUE(Realtime::ConnectUsingSettings());
        // A true result from the connect calls only means that the attempt has begun; the welcome
        // arrives while frames run.
        EXPECT_TRUE(test::RunUntil([] { return Realtime::IsConnectedAndReady(); }));
        EXPECT_TRUE(test::RunUntil([this] { return opponent.IsConnectedAndReady(); }));
    }

    static RelayOptions Options() {
        RelayOptions options;
        options.sharedKey = kKey;
        // "Screens/" here and "Showroom" below are what the relay lets through and the game does
        // not.
        options.prefabFolders = {"Plexo Player Vehicles/", "Screens/"};
        options.scenes = {"HighwaySunny", "HighwayRainy", "Showroom"};
        return options;
    }

    // The opponent creates the room and so is its master, which gives it the right to load the
    // scene; the game is the guest.
    void OpponentHostsAndGameJoins() {
        ASSERT_TRUE(opponent.CreateRoom("Room_1", {}));
        ASSERT_TRUE(test::RunUntil([this] { return opponent.InRoom(); }));
        ASSERT_TRUE(Realtime::JoinRoom("Room_1"));
        ASSERT_TRUE(test::RunUntil([] { return Realtime::InRoom(); }));
    }

    realtime::SpawnInfo OpponentCar(const std::string& path, realtime::Value::List state) {
        realtime::SpawnInfo spawn;
        spawn.viewId = opponent.AllocateViewId();
        spawn.prefabPath = path;
        spawn.position = {-1.25f, 0, 5};
        // The values become the one part that a car's single observed component reads.
        spawn.state = {std::move(state)};
        return spawn;
    }

    Relay relay;
    realtime::Client opponent;
};

TEST_F(RealtimeTest, WhatFollowsASceneLoadWaitsForTheSceneAndACopyStartsAsItsOwnersCar) {
    OpponentHostsAndGameJoins();
    // The scene, the call and the car are sent without a frame in between, so the game gets the
    // last two before the new scene can be ready for them.
    ASSERT_TRUE(opponent.LoadScene("HighwaySunny"));
    ASSERT_TRUE(opponent.SendRpc(1, "Hello", RpcTarget::OthersBuffered, {Value(7)}));
    const realtime::SpawnInfo car = OpponentCar(kCar, {Value(12.5f), Value(4)});
    ASSERT_TRUE(opponent.SendSpawn(car));

    ASSERT_TRUE(test::RunUntil([&] { return Realtime::GetView(car.viewId) && !RaceHandler::heard.empty(); }, 10));
    EXPECT_EQ(Scenes::Active().Name(), "HighwaySunny");
    EXPECT_EQ(RaceHandler::heard, std::vector<int>{7}) << "the call waited for the scene that handles it";
    const Ref<NetworkView> view = Realtime::GetView(car.viewId);
    EXPECT_EQ(view->Object().GetScene().Name(), "HighwaySunny") << "the copy was made in the new scene";
    EXPECT_FALSE(view->IsMine());
    EXPECT_EQ(view->OwnerNickName(), "Host");
    EXPECT_EQ(view->Object().Position().x, -1.25f);

    // A few frames give the copy time for its first physics step.
    test::RunFrames(3);
    const Ref<CarProbe> probe = view->Object().Get<CarProbe>();
    // A copy that stepped before its state was applied would show -1 here.
    EXPECT_EQ(probe->speedAtFirstStep, 12.5f) << "dressed from its owner's state at its first step";
    EXPECT_EQ(probe->gear, 4);
    // The queue held back during the load must be running again afterwards.
    EXPECT_TRUE(Realtime::IsMessageQueueRunning());
}

TEST_F(RealtimeTest, AnOwnersCarGoesOutWithItsFirstStateAndThenThirtyStatesASecond) {
    Watcher& watcher = SceneObject::Create("Watcher").Add<Watcher>();
    watcher.Object().SurviveSceneLoads();
    ASSERT_TRUE(Realtime::CreateRoom("Room_2", {}));
    ASSERT_TRUE(test::RunUntil([] { return Realtime::InRoom(); }));
    ASSERT_TRUE(opponent.JoinRoom("Room_2"));
    ASSERT_TRUE(test::RunUntil([this] { return opponent.InRoom() && Realtime::PlayerList().size() == 2; }));

    std::vector<realtime::SpawnInfo> spawns;
    int states = 0;
    std::vector<std::string> calls;
    opponent.Spawned.Subscribe([&](const realtime::SpawnInfo& spawn) { spawns.push_back(spawn); });
    opponent.StateReceived.Subscribe([&](const realtime::StateInfo&) { ++states; });
    opponent.RpcReceived.Subscribe([&](const realtime::RpcInfo& call) { calls.push_back(call.method); });

    SceneObject* car = Realtime::Instantiate(kCar, {1.25f, 0, 0}, {});
    ASSERT_TRUE(car);
    // The relay would accept this path, so the null result is the game's own refusal.
    EXPECT_EQ(Realtime::Instantiate("Screens/Probe", {}, {}), nullptr) << "not a vehicle";
    ASSERT_TRUE(test::RunUntil([&] { return !spawns.empty(); }));
    // 42.5 and 3 are set in OnEnable. A state of -1 and -1 would mean that it was read before the
    // car was enabled.
    EXPECT_EQ(spawns[0].state, (std::vector<Value::List>{{Value(42.5f), Value(3)}}));

    // Drops what was counted while waiting for the spawn, so that the two seconds are measured
    // from zero.
    states = 0;
    int whole = 0;
    // A key above zero marks a whole state, so this adds one for those and nothing for an update
    // that holds only changes.
    opponent.StateReceived.Subscribe([&](const realtime::StateInfo& update) { whole += update.key > 0; });
    test::RunSeconds(2);
    // Two seconds at thirty a second make 60; the margin allows for updates that fall just outside
    // the measured time.
    EXPECT_NEAR(states, 60, 6) << "thirty a second";
    EXPECT_NEAR(whole, 2, 1) << "a key state once a second, only the changes in between";
    car->Get<NetworkView>()->sendRatePerSecond = 10;
    states = 0;
    test::RunSeconds(2);
    EXPECT_NEAR(states, 20, 3) << "a view may send less often";

    int ranHere = 0;
    NetworkView& view = *car->Get<NetworkView>();
    view.RegisterRpc<int>("NetworkPlayerWonRPC", nullptr, [&](int, const realtime::RpcInfo&) { ++ranHere; });
    view.Rpc("NetworkPlayerWonRPC", RpcTarget::AllBuffered, view.ViewId());
    // No frame has run since the call, so the handler must have been run directly and not through
    // the relay.
    EXPECT_EQ(ranHere, 1) << "at once on the sender";
    ASSERT_TRUE(test::RunUntil([&] { return !calls.empty(); }));
    // The opponent gets the call once, although it ran on the sender as well.
    EXPECT_EQ(calls, std::vector<std::string>{"NetworkPlayerWonRPC"});

    const realtime::SpawnInfo theirs = OpponentCar(kCar, {Value(1.0f), Value(1)});
    ASSERT_TRUE(opponent.SendSpawn(theirs));
    ASSERT_TRUE(test::RunUntil([&] { return Realtime::GetView(theirs.viewId); }));
    ASSERT_TRUE(opponent.LeaveRoom());
    // The opponent sends no removal of its own; its leaving the room is enough for the game to
    // destroy its car.
    ASSERT_TRUE(test::RunUntil([&] { return !Realtime::GetView(theirs.viewId); })) << "their car goes with them";
    EXPECT_EQ(watcher.events, (std::vector<std::string>{"joined", "entered Host", "left Host"}));
    EXPECT_TRUE(Realtime::GetView(view.ViewId())) << "ours stays";
}

TEST_F(RealtimeTest, ChangesAreReadIntoTheKeyStateTheyWereMadeFrom) {
    OpponentHostsAndGameJoins();
    const realtime::SpawnInfo car = OpponentCar(kCar, {Value(10.0f), Value(2)});
    ASSERT_TRUE(opponent.SendSpawn(car));
    ASSERT_TRUE(test::RunUntil([&] { return Realtime::GetView(car.viewId); }));
    const Ref<CarProbe> probe = Realtime::GetView(car.viewId)->Object().Get<CarProbe>();
    const auto settle = [&](float speed) { return test::RunUntil([&] { return probe->speed == speed; }, 5); };

    // The first state counts as key 1, with speed 10 and gear 2. The change sets 11 and leaves
    // gear as None, so the result is 11 and 2.
    opponent.SendStateChanges(car.viewId, 1, {Value::List{Value(11.0f), Value()}});
    ASSERT_TRUE(settle(11)) << "changes since the first state";
    EXPECT_EQ(probe->gear, 2) << "an unchanged value is the key state's";
    // Key 2 replaces both values, giving 20 and 5, and later changes have to be based on it.
    opponent.SendKeyState(car.viewId, 2, {{Value(20.0f), Value(5)}});
    ASSERT_TRUE(settle(20));
    // This one still refers to key 1 and must be dropped, or speed would be taken from it as 12.
    opponent.SendStateChanges(car.viewId, 1, {Value::List{Value(12.0f), Value()}});
    // Based on key 2: None keeps the speed of 20, and gear goes from 5 to 6.
    opponent.SendStateChanges(car.viewId, 2, {Value::List{Value(), Value(6)}});
    ASSERT_TRUE(test::RunUntil([&] { return probe->gear == 6; }, 5));
    EXPECT_EQ(probe->speed, 20) << "changes since an older key are not read";
}

TEST_F(RealtimeTest, TheGameDropsWhatItDoesNotAllowOrThatDoesNotFit) {
    OpponentHostsAndGameJoins();
    test::LogCapture log;
    ASSERT_TRUE(opponent.LoadScene("Showroom"));
    ASSERT_TRUE(opponent.LoadScene("HighwayRainy")) << "allowed, but this game has no such scene";
    const realtime::SpawnInfo screen = OpponentCar("Screens/Probe", {Value(1.0f), Value(1)});
    ASSERT_TRUE(opponent.SendSpawn(screen));
    ASSERT_TRUE(opponent.LoadScene("HighwaySunny"));
    // The types are swapped, an int where speed is a float and a float where gear is an int.
    const realtime::SpawnInfo misfit = OpponentCar(kCar, {Value(1), Value(1.0f)});
    ASSERT_TRUE(opponent.SendSpawn(misfit));
    // Three calls that do not fit: a float for the int, one argument too many, and none.
    for (const Value::List& arguments : {Value::List{Value(1.5f)}, Value::List{Value(1), Value(2)}, Value::List{}})
        ASSERT_TRUE(opponent.SendRpc(1, "Hello", RpcTarget::Others, arguments));
    ASSERT_TRUE(opponent.SendRpc(1, "Hello", RpcTarget::Others, {Value(8)}));

    // The call that fits was sent last, so once it is heard the ones before it have been dealt
    // with.
    ASSERT_TRUE(test::RunUntil([] { return !RaceHandler::heard.empty(); }, 10));
    test::RunFrames(2);
    EXPECT_EQ(RaceHandler::heard, std::vector<int>{8}) << "only the call whose arguments fit";
    EXPECT_EQ(log.Count("Showroom, which may not be loaded"), 1);
    EXPECT_EQ(log.Count("HighwayRainy, which may not be loaded"), 1);
    EXPECT_FALSE(Realtime::GetView(screen.viewId)) << "not a vehicle";
    // The car itself is allowed, so the copy is made; only its state is refused, and speed keeps
    // its start value.
    const Ref<NetworkView> copy = Realtime::GetView(misfit.viewId);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Object().Get<CarProbe>()->speed, -1) << "a state of the wrong types changes nothing";
    EXPECT_EQ(log.Count("no handler takes its arguments"), 3);
}

TEST_F(RealtimeTest, OnlyTheMasterLoadsTheRoomsScene) {
    OpponentHostsAndGameJoins();
    test::LogCapture log;
    // The opponent is the master here, so the request must change nothing. The refusal shows in
    // the log and in the scene, which is still the menu after five frames.
    Realtime::LoadLevel("HighwaySunny");
    test::RunFrames(5);
    EXPECT_EQ(Scenes::Active().Name(), "Menu");
    EXPECT_EQ(log.Count("only the master"), 1);
}

}  // namespace
}  // namespace dravelin
