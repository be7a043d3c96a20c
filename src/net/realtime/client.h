#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"
#include "net/realtime/room.h"
#include "net/realtime/value.h"

namespace dravelin::realtime {

struct ClientSettings {
    std::string host = "127.0.0.1";
    int port = 0;
    // The secret that the relay asks the client to prove; it never travels.
    std::string sharedKey;
    // A connection that stays silent this long counts as lost, and so as having left the room.
    double timeoutSeconds = 4;
};

// Views are numbered by their owners: actor number x kViewsPerActor + a serial from 1. Numbers below
// kViewsPerActor belong to the scene (objects that every client creates for itself, such as a handler).
inline constexpr int kViewsPerActor = 1000;

inline int OwnerOfViewId(int viewId) {
    return viewId / kViewsPerActor;
}

// A networked object as the relay announces it: made by its owner, with the owner's first state of each observed
// component, so that a copy is whole from its first step.
struct SpawnInfo {
    int ownerActor = 0;
    int viewId = 0;
    std::string prefabPath;
    Vec3 position;
    Quat rotation;
    int group = 0;
    // One list of values an observed component, in the view's order.
    std::vector<Value::List> state;
    // The key that the first state stands as (see StateInfo).
    int key = 1;
};

struct RpcInfo {
    int senderActor = 0;
    int viewId = 0;
    std::string method;
    Value::List arguments;
};

// One observed component's values. In changes, a part that is none, and a value that is none, are as in the key
// state.
using StatePart = std::optional<Value::List>;

// An owner sends a key state, whole and reliably, now and then (key above 0, counting up), and between them only what
// changed since the last key (key below 0: the changes since key -key), unreliably. A state with key 0 is whole and
// stands alone.
struct StateInfo {
    int senderActor = 0;
    int viewId = 0;
    int key = 0;
    std::vector<StatePart> state;
};

// The client side of the realtime service, over the relay. It does nothing by itself: Poll it once a frame, and all
// that it reports is raised inside Poll on the caller's thread. The room it shows is the relay's: operations on the
// room are asked of the relay, and the events tell when they took effect.
//
// While the message queue is paused (SetQueueRunning(false), as during a scene load) messages stay queued in the
// order they came, and events that follow from them wait too; only the loss of the connection does not wait.
class Client {
public:
    Client();
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // False when the client is not disconnected or the address cannot be used; else the attempt has started.
    bool Connect(const ClientSettings& settings);
    void Disconnect();
    void Poll();

    ConnectionState State() const;
    // Connected to the relay and admitted: rooms may be asked for.
    bool IsConnectedAndReady() const;
    bool IsConnected() const;
    bool InLobby() const;
    bool InRoom() const;
    // "host:port" of the relay last asked for.
    std::string ServerAddress() const;
    // Players on the service, as the relay last said.
    int CountOfPlayers() const;

    // Before connecting it is what the relay will be told; in a room the others see the change.
    void SetNickName(std::string nickName);
    const std::string& NickName() const;
    // The actor number is 0 outside a room.
    const Player& LocalPlayer() const;
    // Merged locally at once and sent; outside a room they are sent on joining.
    void SetLocalPlayerProperties(const Properties& changes);

    // Null outside a room.
    const Room* CurrentRoom() const;
    bool IsMasterClient() const;

    // Each returns false, and sends nothing, where the state does not allow it.
    bool JoinLobby();
    bool LeaveLobby();
    bool CreateRoom(std::string_view name, const RoomOptions& options);
    bool JoinRoom(std::string_view name);
    bool JoinRandomRoom();
    bool LeaveRoom();
    // The master only.
    bool SetRoomProperties(const Properties& changes);
    bool SetRoomOpen(bool open);
    bool KickPlayer(int actorNumber);
    bool LoadScene(std::string_view sceneName);

    // Networked objects and calls. Owned views only; the relay drops the rest.
    int AllocateViewId();
    bool SendSpawn(const SpawnInfo& spawn);
    bool SendDespawn(int viewId);
    bool SendRpc(int viewId, std::string_view method, RpcTarget target, Value::List arguments);
    // The states of a tick wait to go together at the next FlushStates or Poll. A whole state and the changes go
    // unreliably and sequenced (a late one is dropped), a key state reliably.
    bool SendState(int viewId, const std::vector<Value::List>& state);
    bool SendKeyState(int viewId, int key, const std::vector<Value::List>& state);
    bool SendStateChanges(int viewId, int sinceKey, const std::vector<StatePart>& changes);
    void FlushStates();

    void SetQueueRunning(bool running);
    bool QueueRunning() const;

    // Bytes sent and received on the wire since connecting, headers included.
    std::uint64_t BytesSent() const;
    std::uint64_t BytesReceived() const;

    Event<> ConnectedToMaster;
    Event<DisconnectCause> Disconnected;
    Event<> JoinedLobby;
    Event<> LeftLobby;
    Event<const std::vector<RoomInfo>&> RoomListUpdated;
    Event<> CreatedRoom;
    Event<ErrorCode> CreateRoomFailed;
    Event<ErrorCode> JoinRoomFailed;
    Event<ErrorCode> JoinRandomFailed;
    Event<> JoinedRoom;
    // Also when kicked, or when the relay went away while in a room.
    Event<> LeftRoom;
    Event<const Player&> PlayerEntered;
    // The player is already out of the room's list.
    Event<const Player&> PlayerLeft;
    Event<const Player&, const Properties&> PlayerPropertiesChanged;
    // Another name for a player of the room, the local one included.
    Event<const Player&> PlayerNickNameChanged;
    Event<const Properties&> RoomPropertiesChanged;
    Event<const Player&> MasterClientSwitched;
    Event<std::string_view> SceneLoadAsked;
    Event<const SpawnInfo&> Spawned;
    Event<int> Despawned;
    Event<const RpcInfo&> RpcReceived;
    Event<const StateInfo&> StateReceived;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dravelin::realtime
