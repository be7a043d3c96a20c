/*
 * Plays whole sessions between real clients and a real relay over loopback, with proxies where a
 * test has to delay, lose or watch the traffic. PlayTogether is the shared script, from lobby to
 * leaving the room, and runs once over a clean link and once over a poor one. The other tests
 * cover refused and unanswered connections, a rename and a link that is cut. Events are gathered
 * by subscribed callbacks that run while the rig is pumped, so each test subscribes before it
 * causes the event it waits for.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "live_rig.h"

namespace dravelin::test {
namespace {

using realtime::Client;
using realtime::Properties;
using realtime::RpcTarget;
using realtime::Value;

constexpr int kCalls = 20;
constexpr int kStates = 30;

// The lobby and the start of a race, as two players go through them: it must complete whatever the link does.
void PlayTogether(LiveRig& rig, Client& host, Client& guest) {
    host.SetLocalPlayerProperties({{"Ready", Value(false)}});
    realtime::RoomOptions options;
    options.customRoomProperties = {{"scene", Value("HighwaySunny")}};
    // The lobby shows the properties named here, and the guest checks them in the list before it
    // joins.
    options.customRoomPropertiesForLobby = {"scene"};
    ASSERT_TRUE(host.CreateRoom("Room_42", options));
    ASSERT_TRUE(rig.Pump([&] { return host.InRoom(); }));
    EXPECT_TRUE(host.IsMasterClient());

    // Each update is appended, so the last entry is the newest news of a room.
    std::vector<realtime::RoomInfo> listed;
    guest.RoomListUpdated.Subscribe(
        [&](const std::vector<realtime::RoomInfo>& rooms) { listed.insert(listed.end(), rooms.begin(), rooms.end()); });
    ASSERT_TRUE(guest.JoinLobby());
    ASSERT_TRUE(rig.Pump([&] { return guest.InLobby() && !listed.empty(); }));
    EXPECT_EQ(listed.back().name, "Room_42");
    EXPECT_EQ(listed.back().properties, (Properties{{"scene", Value("HighwaySunny")}}));

    int entered = 0;
    host.PlayerEntered.Subscribe([&](const realtime::Player&) { ++entered; });
    ASSERT_TRUE(guest.JoinRoom("Room_42"));
    // The guest's own entry and the host's news of it travel separately and may come in either
    // order, so both are awaited.
    ASSERT_TRUE(rig.Pump([&] { return guest.InRoom() && entered == 1; }));
    EXPECT_FALSE(guest.IsMasterClient());
    EXPECT_EQ(guest.CurrentRoom()->PlayerCount(), 2);
    EXPECT_EQ(guest.CurrentRoom()->properties.at("scene"), Value("HighwaySunny"));

    guest.SetLocalPlayerProperties({{"Ready", Value(true)}});
    ASSERT_TRUE(rig.Pump([&] {
        // The player is looked up again on each pass in the host's own copy of the room, which
        // shows the change only once it has crossed the relay.
        const realtime::Player* seen = host.CurrentRoom()->FindPlayer(guest.LocalPlayer().actorNumber);
        return seen && seen->properties.count("Ready") && seen->properties.at("Ready") == Value(true);
    }));

    std::string scene;
    // The name is copied into a string, as a view need not outlive the callback.
    guest.SceneLoadAsked.Subscribe([&](std::string_view name) { scene = name; });
    EXPECT_TRUE(host.SetRoomOpen(false));
    EXPECT_TRUE(host.LoadScene("HighwaySunny"));

    std::vector<realtime::SpawnInfo> spawned;
    std::vector<int> calls;
    std::vector<float> states;
    guest.Spawned.Subscribe([&](const realtime::SpawnInfo& spawn) { spawned.push_back(spawn); });
    // Each call carries its own number, so the gathered list shows a loss, a repeat or a wrong
    // order at once.
    guest.RpcReceived.Subscribe([&](const realtime::RpcInfo& call) { calls.push_back(*call.arguments.at(0).AsInt()); });
    guest.StateReceived.Subscribe(
        [&](const realtime::StateInfo& update) { states.push_back(*update.state.at(0)->at(0).AsFloat()); });

    const int car = host.AllocateViewId();
    realtime::SpawnInfo spawn;
    spawn.viewId = car;
    spawn.prefabPath = "Plexo Player Vehicles/Skala";
    spawn.position = {1.25f, 0, 0};
    // The first state is 0, below the 1 to 30 sent later.
    spawn.state = {{Value(0.0f), Value(1)}};
    ASSERT_TRUE(host.SendSpawn(spawn));
    // All twenty calls go out without a pump in between, so their order has to hold within one
    // burst.
    for (int i = 0; i < kCalls; ++i) host.SendRpc(1, "EnableTrafficvehicleRPC", RpcTarget::OthersBuffered, {Value(i)});
    for (int i = 1; i <= kStates; ++i) {
        host.SendState(car, {{Value(static_cast<float>(i)), Value(1)}});
        // A condition that is never true makes Pump run for its full time, here one thirtieth of a
        // second, so the thirty states are spread over about a second.
        rig.Pump([] { return false; }, 1.0 / 30);
    }
    // Each call must arrive, but one state is enough, since states may be lost on the way.
    ASSERT_TRUE(rig.Pump([&] { return calls.size() == kCalls && !states.empty() && scene == "HighwaySunny"; }));
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].ownerActor, host.LocalPlayer().actorNumber);
    EXPECT_EQ(spawned[0].state, spawn.state) << "the object came with its first state";
    std::vector<int> inOrder(kCalls);
    for (int i = 0; i < kCalls; ++i) inOrder[i] = i;
    EXPECT_EQ(calls, inOrder) << "calls arrive once each, in the order sent";
    EXPECT_TRUE(std::is_sorted(states.begin(), states.end())) << "a late state is dropped, never applied";
    EXPECT_LE(states.size(), static_cast<std::size_t>(kStates));

    int left = 0;
    host.PlayerLeft.Subscribe([&](const realtime::Player&) { ++left; });
    ASSERT_TRUE(guest.LeaveRoom());
    // Leaving the room must not cost the guest its connection.
    ASSERT_TRUE(rig.Pump([&] { return left == 1 && guest.IsConnectedAndReady() && !guest.InRoom(); }));
    EXPECT_EQ(host.CurrentRoom()->PlayerCount(), 1);
}

// Both clients share one proxy, which therefore sees the traffic of both. That it finds the room's
// name shows that text can be recognised in the datagrams, and without that the absence of the key
// would prove nothing.
TEST(Live, TwoPlayersMeetAndStartARaceAndTheKeyNeverTravels) {
    LiveRig rig;
    UdpProxy& watched = rig.AddProxy(0, 0);
    Client& host = rig.Add("Ayla", &watched);
    Client& guest = rig.Add("Bora", &watched);
    PlayTogether(rig, host, guest);
    EXPECT_TRUE(watched.Carried("Room_42"));
    EXPECT_FALSE(watched.Carried(kLiveKey));
}

// Each player has a link of its own that holds datagrams back for 0.1 s and loses about one in
// twenty.
TEST(Live, TheScriptCompletesThroughDelayAndLoss) {
    LiveRig rig;
    UdpProxy& hostLink = rig.AddProxy(0.1, 0.05);
    UdpProxy& guestLink = rig.AddProxy(0.1, 0.05);
    Client& host = rig.Add("Ayla", &hostLink);
    Client& guest = rig.Add("Bora", &guestLink);
    PlayTogether(rig, host, guest);
    // Had nothing been dropped, the run would say nothing about loss.
    EXPECT_GT(hostLink.Dropped() + guestLink.Dropped(), 0u) << "the link did lose datagrams";
}

TEST(Live, AClientThatCannotGetInIsToldWhy) {
    LiveRig rig;
    Client& stranger = rig.Add("Stranger", nullptr, "a key of its own");
    // A loss of 1 drops every datagram, so this client never hears from the relay. Its key differs
    // from the rig's only to keep Add from waiting for a welcome that cannot come.
    UdpProxy& nowhere = rig.AddProxy(0, 1);
    Client& lost = rig.Add("Lost", &nowhere, "a key of its own");
    // Both start at None, so a client that ends without reporting a cause fails the checks below.
    std::vector<realtime::DisconnectCause> causes(2, realtime::DisconnectCause::None);
    stranger.Disconnected.Subscribe([&](realtime::DisconnectCause c) { causes[0] = c; });
    lost.Disconnected.Subscribe([&](realtime::DisconnectCause c) { causes[1] = c; });
    ASSERT_TRUE(rig.Pump([&] {
        return stranger.State() == realtime::ConnectionState::Disconnected &&
               lost.State() == realtime::ConnectionState::Disconnected;
    }));
    EXPECT_EQ(causes[0], realtime::DisconnectCause::Refused) << "a wrong key";
    EXPECT_EQ(causes[1], realtime::DisconnectCause::ConnectionFailed) << "no relay answers";
    EXPECT_EQ(rig.relay.ClientCount(), 0);
}

TEST(Live, ARenameReachesBothSidesOfTheRoomOnce) {
    LiveRig rig;
    Client& host = rig.Add("Ayla");
    Client& guest = rig.Add("root");
    ASSERT_TRUE(host.CreateRoom("Room_1", {}));
    ASSERT_TRUE(rig.Pump([&] { return host.InRoom(); }));
    ASSERT_TRUE(guest.JoinRoom("Room_1"));
    // The host must know of the guest before the rename, or it would meet the guest under the new
    // name and hear no change.
    ASSERT_TRUE(rig.Pump([&] { return guest.InRoom() && host.CurrentRoom()->PlayerCount() == 2; }));

    std::vector<std::string> hostHeard, guestHeard;
    host.PlayerNickNameChanged.Subscribe([&](const realtime::Player& p) { hostHeard.push_back(p.nickName); });
    guest.PlayerNickNameChanged.Subscribe([&](const realtime::Player& p) { guestHeard.push_back(p.nickName); });
    // The server's answer names the guest after the player came in under the login name.
    guest.SetNickName("Driver100002");
    ASSERT_TRUE(rig.Pump([&] { return !hostHeard.empty(); }));
    // The wait above ends at the first event; these 0.3 s give a second one time to show itself.
    rig.Pump([] { return false; }, 0.3);
    EXPECT_EQ(hostHeard, std::vector<std::string>{"Driver100002"});
    EXPECT_EQ(guestHeard, std::vector<std::string>{"Driver100002"}) << "once, not again when the relay echoes it";
}

TEST(Live, ALostConnectionLeavesTheRoomOnBothSidesWithinFiveSeconds) {
    LiveRig rig;
    // With separate proxies the guest's link can be cut while the host's stays whole.
    UdpProxy& hostLink = rig.AddProxy(0, 0);
    UdpProxy& guestLink = rig.AddProxy(0, 0);
    Client& host = rig.Add("Ayla", &hostLink);
    Client& guest = rig.Add("Bora", &guestLink);
    ASSERT_TRUE(host.CreateRoom("Room_1", {}));
    ASSERT_TRUE(rig.Pump([&] { return host.InRoom(); }));
    ASSERT_TRUE(guest.JoinRoom("Room_1"));
    ASSERT_TRUE(rig.Pump([&] { return guest.InRoom() && host.CurrentRoom()->PlayerCount() == 2; }));

    bool hostSawLeave = false;
    bool guestLeft = false;
    realtime::DisconnectCause cause{};
    host.PlayerLeft.Subscribe([&](const realtime::Player&) { hostSawLeave = true; });
    guest.LeftRoom.Subscribe([&] { guestLeft = true; });
    guest.Disconnected.Subscribe([&](realtime::DisconnectCause c) { cause = c; });
    guest.SetQueueRunning(false);  // as while a scene loads: the loss must not wait for it
    guestLink.SetLoss(1);
    const auto cut = std::chrono::steady_clock::now();
    // On failure the two flags are printed, which tells the side that did not notice.
    ASSERT_TRUE(rig.Pump([&] { return hostSawLeave && guestLeft; }, 5)) << hostSawLeave << guestLeft;
    EXPECT_LT(std::chrono::steady_clock::now() - cut, std::chrono::seconds(5));
    EXPECT_EQ(cause, realtime::DisconnectCause::Timeout);
    EXPECT_FALSE(guest.InRoom());
    // The host loses only its opponent: it keeps the room, now with one player in it.
    EXPECT_TRUE(host.InRoom());
    EXPECT_EQ(host.CurrentRoom()->PlayerCount(), 1);
}

}  // namespace
}  // namespace dravelin::test
