/*
 * Adapts the realtime network layer to the game's RealtimeRoom. Client events are raised again as
 * room events, room commands go on to the layer's Realtime calls, and the layer's players and room
 * infos are converted to the game's own structs on the way. Remote calls leave and arrive through
 * one view, built on first use, whose handlers turn what comes in into callReceived. A networked
 * object gets a view that watches an ObservedState, which hands the layer's stream to the object's
 * components. Install joins these parts: the allow lists, the hook that prepares objects and the
 * room itself.
 */
#include "game/online_race/realtime_service.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "game/account/online_requests.h"
#include "game/car/mod_stream.h"
#include "game/common/main_menu_input_guard.h"
#include "game/lobby/plexo_lobby_manager.h"
#include "game/lobby/realtime_room.h"
#include "game/online/kq_socket_manager.h"
#include "game/online_race/online_race_hooks.h"
#include "game/online_race/plexo_handler.h"
#include "net/realtime/scene/network_view.h"
#include "net/realtime/scene/realtime.h"

namespace dravelin {
namespace {

constexpr int kRatePerSecond = 30;
constexpr std::string_view kSceneProperty = "scene";
constexpr std::string_view kBotsProperty = "bots";
constexpr std::string_view kCallsObject = "Realtime Calls";

// The game's values read from and written into the layer's stream.
class LayerStream : public ModStream {
public:
    explicit LayerStream(realtime::StateStream& stream) : stream_(stream) {}
    bool IsWriting() const override { return stream_.IsWriting(); }
    void Serialize(std::int32_t& value) override { stream_.Serialize(value); }
    void Serialize(float& value) override { stream_.Serialize(value); }
    bool Failed() const override { return stream_.Failed(); }

private:
    // Held by reference, so the wrapper must not outlive the layer's stream; OnSerializeView makes
    // one on the stack for a single pass.
    realtime::StateStream& stream_;
};

// Observed by a networked object's view: each NetworkObserved component of the object writes or reads its part, in
// the order of the object's components.
class ObservedState : public RealtimeCallbacks {
public:
    // The parts follow each other in the stream with nothing between them, so both clients need
    // the same observed components in the same order. A component that reads more or fewer values
    // than were written shifts everything after it.
    void OnSerializeView(realtime::StateStream& stream, const SerializeInfo& /*info*/) override {
        LayerStream values(stream);
        for (const auto& component : Object().Components()) {
            if (auto* observed = dynamic_cast<NetworkObserved*>(component.get())) observed->OnSerializeView(values);
        }
    }
};

// A missing key and a value that isn't text both give an empty string, so a caller can't tell the
// two apart.
std::string TextOf(const realtime::Properties& properties, std::string_view key) {
    const auto found = properties.find(std::string(key));
    const std::string* text = found == properties.end() ? nullptr : found->second.AsText();
    return text ? *text : std::string();
}

// False for a missing key or a value that isn't a flag, so a player who has never set the ready
// property counts as not ready.
bool FlagOf(const realtime::Properties& properties, std::string_view key) {
    const auto found = properties.find(std::string(key));
    return found != properties.end() && found->second.AsBool().value_or(false);
}

class LayerRoom : public RealtimeRoom {
public:
    // The handlers capture this, and the room doesn't unsubscribe them itself, so it has to live
    // for as long as the client can raise events.
    LayerRoom() {
        realtime::Client& client = Realtime::Client();
        client.ConnectedToMaster.Subscribe([this] { connectedToMaster.Raise(); });
        client.Disconnected.Subscribe([this](realtime::DisconnectCause) { disconnected.Raise(); });
        client.JoinedLobby.Subscribe([this] { lobbyJoined.Raise(); });
        // The error code is dropped, as is the cause of a disconnect: listeners learn that a step
        // failed, not why.
        client.JoinRandomFailed.Subscribe([this](realtime::ErrorCode) { joinRandomFailed.Raise(); });
        client.CreateRoomFailed.Subscribe([this](realtime::ErrorCode) { createRoomFailed.Raise(); });
        client.JoinRoomFailed.Subscribe([this](realtime::ErrorCode) { joinRoomFailed.Raise(); });
        client.JoinedRoom.Subscribe([this] { joinedRoom.Raise(); });
        client.LeftRoom.Subscribe([this] { leftRoom.Raise(); });
        client.PlayerEntered.Subscribe([this](const realtime::Player& p) { playerEntered.Raise(Convert(p)); });
        client.PlayerLeft.Subscribe([this](const realtime::Player& p) { playerLeft.Raise(Convert(p)); });
        client.PlayerNickNameChanged.Subscribe(
            [this](const realtime::Player& p) { playerNickNameChanged.Raise(Convert(p)); });
        client.PlayerPropertiesChanged.Subscribe(
            [this](const realtime::Player&, const realtime::Properties&) { playerPropertiesChanged.Raise(); });
        client.RoomPropertiesChanged.Subscribe([this](const realtime::Properties&) { roomPropertiesChanged.Raise(); });
        // The listings are built anew for each update and include rooms marked as removed, so a
        // listener must check that flag before it keeps or shows an entry.
        client.RoomListUpdated.Subscribe([this](const std::vector<realtime::RoomInfo>& rooms) {
            std::vector<RoomListing> listings;
            for (const realtime::RoomInfo& room : rooms) {
                listings.push_back({.name = room.name,
                                    .scene = TextOf(room.properties, kSceneProperty),
                                    .playerCount = room.playerCount,
                                    .maxPlayers = room.maxPlayers,
                                    .open = room.isOpen,
                                    .visible = room.isVisible,
                                    .removed = room.removedFromList});
            }
            roomListUpdate.Raise(listings);
        });
    }

    bool Connect() override {
        // The view is made before connecting, so that a call arriving soon after a room is joined
        // already finds its handlers.
        EnsureCallsView();
        Realtime::SetAutomaticallySyncScene(true);
        // The result tells whether the attempt was started. Reaching the master is reported later,
        // through connectedToMaster.
        const bool started = Realtime::ConnectUsingSettings();
        Realtime::SetSendRate(kRatePerSecond);
        Realtime::SetSerializationRate(kRatePerSecond);
        return started;
    }
    void Disconnect() override { Realtime::Disconnect(); }
    std::string StateName() const override { return std::string(realtime::ConnectionStateName(Realtime::State())); }
    bool IsConnectedAndReady() const override { return Realtime::IsConnectedAndReady(); }
    std::string ServerAddress() const override { return Realtime::ServerAddress(); }
    // The lobby is entered over the master connection, so joining it and being in it count too. A
    // test for ConnectedToMaster alone would turn false once the lobby is being joined.
    bool IsConnectedToMaster() const override {
        const realtime::ConnectionState state = Realtime::State();
        return state == realtime::ConnectionState::ConnectedToMaster ||
               state == realtime::ConnectionState::JoiningLobby || state == realtime::ConnectionState::JoinedLobby;
    }
    int CountOfPlayers() const override { return Realtime::CountOfPlayers(); }

    bool InLobby() const override { return Realtime::InLobby(); }
    void JoinLobby() override { Realtime::JoinLobby(); }
    void LeaveLobby() override { Realtime::LeaveLobby(); }

    void JoinRandomRoom() override {
        // When the request can't even be started, the failure is raised here, so callers handle it
        // through the same event as a later refusal. Their handler may therefore run before this
        // call returns. JoinRoom and CreateRoom work the same way.
        if (!Realtime::JoinRandomRoom()) joinRandomFailed.Raise();
    }
    void JoinRoom(std::string_view name) override {
        if (!Realtime::JoinRoom(name)) joinRoomFailed.Raise();
    }
    void CreateRoom(std::string_view name, std::string_view scene) override {
        realtime::RoomOptions options;
        options.maxPlayers = kMaxPlayers;
        options.customRoomProperties[std::string(kSceneProperty)] = realtime::Value(std::string(scene));
        // Names the scene as a property for the lobby to see; the room list handler reads it there
        // for players who have not joined.
        options.customRoomPropertiesForLobby = {std::string(kSceneProperty)};
        if (!Realtime::CreateRoom(name, options)) createRoomFailed.Raise();
    }
    void LeaveRoom() override { Realtime::LeaveRoom(); }
    bool InRoom() const override { return Realtime::InRoom(); }
    std::vector<RoomPlayer> Players() const override {
        std::vector<RoomPlayer> players;
        for (const realtime::Player& player : Realtime::PlayerList()) players.push_back(Convert(player));
        return players;
    }
    std::string RoomScene() const override {
        const realtime::Room* room = Realtime::CurrentRoom();
        // Empty outside a room, just as for a room that carries no scene property.
        return room ? TextOf(room->properties, kSceneProperty) : std::string();
    }
    void SetRoomOpen(bool open) override { Realtime::SetRoomOpen(open); }
    void KickPlayer(int actor) override { Realtime::KickPlayer(actor); }
    void SetRoomBots(bool bots) override {
        // The bots flag is written by the master alone; on another client the call does nothing
        // and reports nothing.
        if (Realtime::IsMasterClient())
            Realtime::SetRoomProperties({{std::string(kBotsProperty), realtime::Value(bots)}});
    }
    void LoadSceneForRoom(std::string_view scene) override { Realtime::LoadLevel(scene); }

    std::string LocalNickName() const override { return Realtime::NickName(); }
    void SetLocalNickName(std::string_view name) override { Realtime::SetNickName(std::string(name)); }
    int LocalActorNumber() const override { return Realtime::LocalPlayer().actorNumber; }
    bool IsMasterClient() const override { return Realtime::IsMasterClient(); }
    bool LocalReady() const override {
        return FlagOf(Realtime::LocalPlayer().properties, ZD_PlexoLobbyManager::kReady);
    }
    void SetLocalReady(bool ready) override {
        // Convert reads this same key, so the other clients see the flag as RoomPlayer::ready.
        Realtime::SetLocalPlayerProperties({{std::string(ZD_PlexoLobbyManager::kReady), realtime::Value(ready)}});
    }

    void Call(std::string_view method, CallTarget target, CallArgument argument) override {
        NetworkView* view = EnsureCallsView();
        if (!view) return;
        // The argument holds an int or a string, and the layer's value takes the matching type.
        // The braces make the compiler reject an int that would have to be narrowed to 32 bits.
        realtime::Value value = std::holds_alternative<int>(argument)
                                    ? realtime::Value(std::int32_t{std::get<int>(argument)})
                                    : realtime::Value(std::get<std::string>(argument));
        view->SendRpc(method, LayerTarget(target), {std::move(value)});
    }

    SceneObject* Instantiate(std::string_view resourcePath, Vec3 position, Quat rotation) override {
        return Realtime::Instantiate(resourcePath, position, rotation);
    }
    int ViewId(const SceneObject& object) const override {
        const Ref<NetworkView> view = object.Get<NetworkView>();
        // An object without a NetworkView gives kNoView, so test for it before using the result as
        // an id.
        return view ? view->ViewId() : kNoView;
    }
    SceneObject* FindView(int viewId) const override {
        const Ref<NetworkView> view = Realtime::GetView(viewId);
        return view ? &view->Object() : nullptr;
    }
    int OwnerActor(int viewId) const override {
        const Ref<NetworkView> view = Realtime::GetView(viewId);
        // Without a view the owner is worked out from the id itself, so the question can still be
        // answered for a car that is gone or has not been made yet.
        return view ? view->OwnerActor() : realtime::OwnerOfViewId(viewId);
    }

private:
    // The result is a snapshot: isMaster compares with the current room's master at this moment,
    // so a kept RoomPlayer goes stale when the master changes. Outside a room nobody is master.
    static RoomPlayer Convert(const realtime::Player& player) {
        const realtime::Room* room = Realtime::CurrentRoom();
        return {.actorNumber = player.actorNumber,
                .nickName = player.nickName,
                .ready = FlagOf(player.properties, ZD_PlexoLobbyManager::kReady),
                .isMaster = room && room->masterClientActor == player.actorNumber,
                .isLocal = player.isLocal};
    }

    static realtime::RpcTarget LayerTarget(CallTarget target) {
        switch (target) {
            case CallTarget::All:
                return realtime::RpcTarget::All;
            case CallTarget::Others:
                return realtime::RpcTarget::Others;
            case CallTarget::AllBuffered:
                return realtime::RpcTarget::AllBuffered;
            case CallTarget::OthersBuffered:
                return realtime::RpcTarget::OthersBuffered;
        }
        // A value that matches none of the cases goes to the others.
        return realtime::RpcTarget::Others;
    }

    // Every client makes the same view, so that calls find it on each of them, whichever scene is loaded.
    NetworkView* EnsureCallsView() {
        // Later calls reuse the first view, since the fixed view id must belong to a single
        // object.
        if (callsView_) return callsView_;
        SceneObject& object = SceneObject::Create(std::string(kCallsObject));
        // The object stays inactive while it is put together, so that the view wakes with its id
        // and handlers already set. Activated earlier, it could come up without the id that calls
        // are addressed to.
        object.SetActive(false);
        NetworkView& view = object.Add<NetworkView>();
        view.sceneViewId = RealtimeService::kCallsViewId;
        // A new remote call has to be added to this list, or its arrival finds no handler here.
        for (const std::string_view method :
             {ZD_PlexoLobbyManager::kKickCall, ZD_PlexoHandler::kSpawnedCall, ZD_PlexoHandler::kWonCall,
              ZD_PlexoHandler::kEnableTrafficCall, ZD_PlexoHandler::kDisableTrafficCall}) {
            // The lambda copies the string_view, not its characters, so the call names must be
            // constants that live as long as the view.
            std::function<void(int, const realtime::RpcInfo&)> receive = [this, method](int value,
                                                                                        const realtime::RpcInfo& info) {
                callReceived.Raise({.method = std::string(method), .senderActor = info.senderActor, .argument = value});
            };
            view.RegisterRpc<int>(std::string(method), &view, std::move(receive));
        }
        // Calls are needed in the lobby as well as in the race, so the view must outlast the
        // change of scene between them.
        object.SurviveSceneLoads();
        object.SetActive(true);
        callsView_ = view;
        return callsView_;
    }

    Ref<NetworkView> callsView_;
};

// The state component is added first because the view has to point at it. It is the only thing the
// view observes, and it passes the stream on to the rest of the object.
void PrepareNetworked(SceneObject& root, int sendRatePerSecond) {
    ObservedState& state = root.Add<ObservedState>();
    NetworkView& view = root.Add<NetworkView>();
    view.observed = {Ref<RealtimeCallbacks>(&state)};
    view.sendRatePerSecond = sendRatePerSecond;
}

}  // namespace

void RealtimeService::Install() {
    const auto& races = MainMenuInputGuard::GameplaySceneNames;
    // A vehicle template or race scene that a room is to use must be covered by these lists.
    Realtime::SetAllowLists({OnlineRaceHooks::kPlayerVehicles, OnlineRaceHooks::kTrafficVehicles},
                            std::vector<std::string>(races.begin(), races.end()));
    // Set before the room is installed, so that the hook is in place when the first networked
    // object is made.
    RealtimeRoom::prepareNetworked = PrepareNetworked;
    RealtimeRoom::Install(std::make_unique<LayerRoom>());
    OnlineRaceHooks::Install();
    // The game-server connection names the player in the room and tells the server when the player is in one.
    OnlineRequests::setRealtimeNickname = [](const std::string& name) {
        // The room is looked up on each call, so a name that arrives while there is none is simply
        // dropped.
        if (RealtimeRoom* room = RealtimeRoom::Instance()) room->SetLocalNickName(name);
    };
    KQSocketManager::inRealtimeRoom = [] {
        const RealtimeRoom* room = RealtimeRoom::Instance();
        return room && room->InRoom();
    };
}

}  // namespace dravelin
