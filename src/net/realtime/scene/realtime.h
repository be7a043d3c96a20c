#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"
#include "net/realtime/client.h"
#include "net/realtime/scene/network_view.h"

namespace dravelin {

class SceneObject;

// The game's way to the realtime service: one client, polled in the frame's network phase, whose events reach every
// running RealtimeCallbacks component; networked objects made from templates by path; the room's scene loaded on
// every client; the owners' states sent at the serialisation rate.
//
// With automatic scene synchronisation on, a scene load asked by the master pauses the message queue until the new
// scene is in place, so calls and objects meant for it wait for it.
class Realtime {
public:
    // The application's: where the relay is, and its key.
    static void Configure(const realtime::ClientSettings& settings);
    // The game's: the template folders ("Cars/" matches "Cars/Skala") that may be made for the network, and the
    // scenes that the room may load. An announcement of anything else is dropped.
    static void SetAllowLists(std::vector<std::string> prefabFolders, std::vector<std::string> scenes);
    static bool IsAllowedPrefab(std::string_view path);
    static bool IsAllowedScene(std::string_view name);

    static realtime::Client& Client();

    // Whether the attempt started.
    static bool ConnectUsingSettings();
    static void Disconnect();
    static realtime::ConnectionState State();
    static bool IsConnected();
    static bool IsConnectedAndReady();
    static bool InLobby();
    static bool InRoom();
    static int CountOfPlayers();
    static std::string ServerAddress();

    static void SetNickName(std::string nickName);
    static const std::string& NickName();
    static const realtime::Player& LocalPlayer();
    static void SetLocalPlayerProperties(const realtime::Properties& changes);
    static bool IsMasterClient();
    // Null outside a room.
    static const realtime::Room* CurrentRoom();
    // The players of the room in the order of their actor numbers; empty outside one.
    static std::vector<realtime::Player> PlayerList();

    static bool JoinLobby();
    static bool LeaveLobby();
    static bool CreateRoom(std::string_view name, const realtime::RoomOptions& options);
    static bool JoinRoom(std::string_view name);
    static bool JoinRandomRoom();
    static bool LeaveRoom();
    // The master only; the relay refuses the others.
    static bool SetRoomProperties(const realtime::Properties& changes);
    static bool SetRoomOpen(bool open);
    static bool KickPlayer(int actorNumber);

    static void SetAutomaticallySyncScene(bool on);
    // Per second. The states go out at the serialisation rate, capped by the send rate.
    static void SetSendRate(int perSecond);
    static void SetSerializationRate(int perSecond);

    // In a room, the master loads it for everyone (others are refused locally); outside one, it loads here only.
    static void LoadLevel(std::string_view sceneName);
    static void LoadLevel(int buildIndex);

    static void SetMessageQueueRunning(bool running);
    static bool IsMessageQueueRunning();

    // Makes the template of that path as a networked object owned by the local player, on every client of the room;
    // its first state goes with it. Outside a room it is made here only. Null when the path is unknown or not allowed.
    static SceneObject* Instantiate(std::string_view prefabPath, Vec3 position, Quat rotation, int group = 0);
    // The owner's: destroys it on every client.
    static void Destroy(SceneObject& object);

    static Ref<NetworkView> GetView(int viewId);

    // The network phase of a frame; the frame loop calls it once Realtime is first used.
    static void Service();
    // A state that arrived for a copy: a key state is kept, changes are read into the key they were made from.
    static void ReceiveState(NetworkView& view, const realtime::StateInfo& update);

private:
    friend class NetworkView;
    static void SendChanges(NetworkView& view, double now);
    static void RegisterView(NetworkView& view);
    static void UnregisterView(const NetworkView& view);
};

}  // namespace dravelin
