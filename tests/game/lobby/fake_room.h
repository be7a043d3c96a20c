/*
 * Implements the realtime room in memory, with no network. Most requests, such as joining,
 * creating or calling, are only recorded, and nothing answers them by itself. A test plays the
 * relay: it sets the state fields or calls `EnterRoom`, delivers calls through `Receive`, and
 * compares the records with what it expects. Networked objects are real scene objects built from
 * templates, listed under view ids together with the actor that owns them.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/lobby/realtime_room.h"

namespace dravelin::test {

// A realtime service on this machine alone: the test says what the relay would have answered.
class FakeRoom : public RealtimeRoom {
public:
    struct SentCall {
        // The name is stored as a string of its own, because the `string_view` passed to `Call`
        // may not outlive that call.
        std::string method;
        CallTarget target;
        CallArgument argument;
    };

    // These fields are the answers that the queries below give. They are public so that a test can
    // put the room into a state directly.
    bool connected = false;
    bool inLobby = false;
    bool inRoom = false;
    int localActor = 1;
    std::string nickName;
    std::string roomScene;
    bool roomOpen = true;
    std::vector<RoomPlayer> players;
    std::vector<SentCall> sent;
    std::vector<std::string> created, joined, loaded;
    int joinRandomAsks = 0;
    int leaves = 0;
    std::map<int, Ref<SceneObject>> views;
    std::map<int, int> owners;
    int nextView = 1;

    static FakeRoom& Install() {
        auto room = std::make_unique<FakeRoom>();
        FakeRoom& fake = *room;
        // Ownership passes to `RealtimeRoom`, so the returned reference is good only as long as
        // this room stays installed.
        RealtimeRoom::Install(std::move(room));
        return fake;
    }

    // Reports that connecting has begun but leaves `connected` false; the test decides when, or
    // whether, the connection comes up.
    bool Connect() override { return true; }
    void Disconnect() override {
        // The state is cleared before the event is raised, so a listener that queries the room
        // already finds it disconnected and without players. The recorded calls are kept.
        connected = inLobby = inRoom = false;
        players.clear();
        disconnected.Raise();
    }
    std::string StateName() const override { return connected ? (inRoom ? "Joined" : "JoinedLobby") : "Disconnected"; }
    bool IsConnectedAndReady() const override { return connected; }
    // Being in a room excludes being on the master server, so this turns false once `EnterRoom`
    // has run.
    bool IsConnectedToMaster() const override { return connected && !inRoom; }
    int CountOfPlayers() const override { return static_cast<int>(players.size()); }
    std::string ServerAddress() const override { return "relay.test:5055"; }
    bool InLobby() const override { return inLobby; }
    void JoinLobby() override { inLobby = true; }
    void LeaveLobby() override { inLobby = false; }
    void JoinRandomRoom() override { ++joinRandomAsks; }
    void JoinRoom(std::string_view name) override { joined.emplace_back(name); }
    void CreateRoom(std::string_view name, std::string_view scene) override {
        // Only the request is noted. `inRoom` stays false until the test lets the player in.
        created.emplace_back(name);
        roomScene = scene;
    }
    // Counts the request and no more: the player remains in the room, with the list unchanged,
    // until the test says otherwise.
    void LeaveRoom() override { ++leaves; }
    bool InRoom() const override { return inRoom; }
    std::vector<RoomPlayer> Players() const override { return players; }
    std::string RoomScene() const override { return roomScene; }
    void SetRoomOpen(bool open) override { roomOpen = open; }
    std::vector<int> kickedByRelay;
    void SetRoomBots(bool) override {}
    // The kicked player stays in `players`, as the relay's reaction is left to the test.
    void KickPlayer(int actor) override { kickedByRelay.push_back(actor); }
    void LoadSceneForRoom(std::string_view scene) override { loaded.emplace_back(scene); }
    std::string LocalNickName() const override { return nickName; }
    void SetLocalNickName(std::string_view name) override { nickName = name; }
    int LocalActorNumber() const override { return localActor; }
    bool IsMasterClient() const override {
        // The local player is looked up by actor number; if the list has no such entry, as after a
        // disconnect, the answer is false.
        for (const RoomPlayer& p : players)
            if (p.actorNumber == localActor) return p.isMaster;
        return false;
    }
    bool LocalReady() const override {
        for (const RoomPlayer& p : players)
            if (p.actorNumber == localActor) return p.ready;
        return false;
    }
    void SetLocalReady(bool ready) override {
        for (RoomPlayer& p : players)
            if (p.actorNumber == localActor) p.ready = ready;
    }
    void Call(std::string_view method, CallTarget target, CallArgument argument) override {
        // The call is delivered to nobody, not even back to the caller, whatever the target says;
        // a test that wants it to arrive uses `Receive`.
        sent.push_back({std::string(method), target, std::move(argument)});
    }
    SceneObject* Instantiate(std::string_view path, Vec3 position, Quat rotation) override {
        return Make(path, position, rotation, localActor);
    }
    int ViewId(const SceneObject& object) const override {
        // The ids are searched by object identity. An entry whose reference has become null cannot
        // match, since the address compared with is never null.
        for (const auto& [id, view] : views)
            if (view.Get() == &object) return id;
        return kNoView;
    }
    SceneObject* FindView(int viewId) const override {
        const auto found = views.find(viewId);
        return found == views.end() ? nullptr : found->second.Get();
    }
    int OwnerActor(int viewId) const override {
        const auto found = owners.find(viewId);
        // 0 means that the view is unknown; it cannot be confused with the players from
        // `EnterRoom`, who are numbered 1 and 2.
        return found == owners.end() ? 0 : found->second;
    }

    // A networked object as it arrives from its owner.
    SceneObject* Make(std::string_view path, Vec3 position, Quat rotation, int owner) {
        const auto recipe = Resources::Load<const Template>(path);
        // A path without a template returns null before an id is taken, so a failed attempt leaves
        // no gap in the numbering.
        if (!recipe) return nullptr;
        const int id = nextView++;
        owners[id] = owner;
        SceneObject& root = recipe->Build();
        // Id and owner are registered before the object is activated, so a component that asks for
        // them as it wakes gets the right answer.
        views[id] = root;
        root.SetPose(position, rotation);
        root.SetActive(true);
        return &root;
    }

    // Both players of a room; the local one first unless `localIsMaster` is false.
    void EnterRoom(std::string localName, std::string otherName, bool localIsMaster, std::string scene) {
        connected = inRoom = true;
        roomScene = std::move(scene);
        // Actor 1 is the master in either case. With `localIsMaster` false, the other player
        // becomes actor 1 and the local one is actor 2, second in the list.
        players = {{.actorNumber = 1, .nickName = localIsMaster ? localName : otherName, .isMaster = true},
                   {.actorNumber = 2, .nickName = localIsMaster ? otherName : localName}};
        localActor = localIsMaster ? 1 : 2;
        for (RoomPlayer& p : players) p.isLocal = p.actorNumber == localActor;
    }

    void Receive(std::string method, int sender, CallArgument argument) {
        // Raises the event at once, so the listeners have run by the time this returns. The sender
        // is an actor number and is passed on without a check.
        callReceived.Raise({std::move(method), sender, std::move(argument)});
    }

    int CountSent(std::string_view method) const {
        int count = 0;
        // Each comparison adds 1 when the method names are equal and 0 when not, whatever the
        // target or argument.
        for (const SentCall& call : sent) count += call.method == method;
        return count;
    }
};

}  // namespace dravelin::test
