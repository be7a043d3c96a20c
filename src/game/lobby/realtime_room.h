#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace dravelin {

class ModStream;
class SceneObject;

// Who a remote call goes to. A buffered call is also delivered to a player who comes into the room later, in order.
enum class CallTarget { All, Others, AllBuffered, OthersBuffered };

using CallArgument = std::variant<int, std::string>;

// A player of the current room as the service knows it.
struct RoomPlayer {
    int actorNumber = 0;
    std::string nickName;
    bool ready = false;
    bool isMaster = false;
    bool isLocal = false;
};

// A room of the lobby's list, as an update tells it.
struct RoomListing {
    std::string name;
    std::string scene;
    int playerCount = 0;
    int maxPlayers = 0;
    bool open = true;
    bool visible = true;
    bool removed = false;
};

// A remote call as it arrived: the call's name, the actor who sent it, and its one argument.
struct ReceivedCall {
    std::string method;
    int senderActor = 0;
    CallArgument argument;
};

// The realtime-multiplayer service as the lobby and the online race use it: the connection, the lobby's room list,
// the room with its players and their properties, remote calls, and networked objects with their owners. One is
// installed at start-up; without one the game plays alone. Everything it tells arrives on the game's thread.
class RealtimeRoom {
public:
    static constexpr int kMaxPlayers = 2;
    static constexpr int kNoView = 0;

    // The installed service, or none.
    static RealtimeRoom* Instance();
    static void Install(std::unique_ptr<RealtimeRoom> room);
    // The service's part of a networked template: called by its recipe, after the components that it observes. The
    // owner sends its state that often a second; 0 is the service's rate.
    static inline std::function<void(SceneObject& root, int sendRatePerSecond)> prepareNetworked;

    virtual ~RealtimeRoom() = default;

    // The connection. Connect answers whether an attempt started.
    virtual bool Connect() = 0;
    virtual void Disconnect() = 0;
    virtual std::string StateName() const = 0;
    virtual bool IsConnectedAndReady() const = 0;
    virtual bool IsConnectedToMaster() const = 0;
    virtual int CountOfPlayers() const = 0;
    // "host:port" of the server last asked for.
    virtual std::string ServerAddress() const = 0;

    virtual bool InLobby() const = 0;
    virtual void JoinLobby() = 0;
    virtual void LeaveLobby() = 0;

    // Rooms of at most kMaxPlayers, with the race scene as a property that the lobby's list shows.
    virtual void JoinRandomRoom() = 0;
    virtual void JoinRoom(std::string_view name) = 0;
    virtual void CreateRoom(std::string_view name, std::string_view scene) = 0;
    // Leaves for good: the service keeps no inactive members, so the place is free at once, the other player is told,
    // and the player's objects and kept calls go too.
    virtual void LeaveRoom() = 0;
    virtual bool InRoom() const = 0;
    // In the order of joining.
    virtual std::vector<RoomPlayer> Players() const = 0;
    virtual std::string RoomScene() const = 0;
    virtual void SetRoomOpen(bool open) = 0;
    virtual void SetRoomBots(bool bots) = 0;
    // Sends the player of that actor number out of the room; the relay takes it only from the master.
    virtual void KickPlayer(int actor) = 0;
    // Loads the scene on this client and on every other of the room (only the master's request counts).
    virtual void LoadSceneForRoom(std::string_view scene) = 0;

    virtual std::string LocalNickName() const = 0;
    virtual void SetLocalNickName(std::string_view name) = 0;
    virtual int LocalActorNumber() const = 0;
    virtual bool IsMasterClient() const = 0;
    virtual bool LocalReady() const = 0;
    virtual void SetLocalReady(bool ready) = 0;

    virtual void Call(std::string_view method, CallTarget target, CallArgument argument) = 0;

    // A networked copy of the template at that path, owned by this client and made on the others too; its root.
    virtual SceneObject* Instantiate(std::string_view resourcePath, Vec3 position, Quat rotation) = 0;
    virtual int ViewId(const SceneObject& object) const = 0;  // kNoView when it is not networked
    virtual SceneObject* FindView(int viewId) const = 0;
    virtual int OwnerActor(int viewId) const = 0;
    bool HasView(const SceneObject& object) const { return ViewId(object) != kNoView; }
    bool IsMine(const SceneObject& object) const;
    // Inside a room, a copy of an object that another client owns.
    bool IsRemoteCopy(const SceneObject& object) const { return InRoom() && HasView(object) && !IsMine(object); }
    std::string OwnerNickName(int viewId) const;

    Event<> connectedToMaster, disconnected, lobbyJoined;
    Event<> joinRandomFailed, createRoomFailed, joinRoomFailed;
    Event<> joinedRoom, leftRoom;
    // A player renamed (the server may give another name than the one a player came with).
    Event<const RoomPlayer&> playerEntered, playerLeft, playerNickNameChanged;
    Event<> playerPropertiesChanged, roomPropertiesChanged;
    Event<const std::vector<RoomListing>&> roomListUpdate;
    Event<const ReceivedCall&> callReceived;
};

// What a networked object's components send at the service's rate while this client owns it, and read in the same
// order on the other clients.
class NetworkObserved {
public:
    virtual ~NetworkObserved() = default;
    virtual void OnSerializeView(ModStream& stream) = 0;
};

}  // namespace dravelin
