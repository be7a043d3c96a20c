/*
 * Takes the realtime connection from a request to the lobby and shows the panel that fits the
 * result. A request passes a network and sign-in test, then starts a routine that connects and
 * waits frame by frame. The service's events do the rest: reaching the master joins the lobby, and
 * joining the lobby lets the routine finish. The handlers report to the routine through
 * connectedToLobby and attemptEnded_, so a new way to fail must set attemptEnded_ or the wait goes
 * on.
 */
#include "game/online/authentication_plexo.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/account/network_connection_status.h"
#include "game/account/online_requests.h"
#include "game/lobby/realtime_room.h"
#include "game/online/kq_socket_manager.h"
#include "game/record/database.h"

namespace dravelin {
namespace {

const char* Flag(bool value) {
    return value ? "True" : "False";
}

void Show(const Ref<SceneObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

bool IsShown(const Ref<SceneObject>& panel) {
    return panel && panel->IsActiveSelf();
}

}  // namespace

bool AuthenticationPlexo::NetworkOn() {
    return OnlineRequests::NetworkOn();
}

void AuthenticationPlexo::OnCreate() {
    // Held until OnDestroy, so a request is heard even while the component is disabled; the
    // service's own events are followed only between OnEnable and OnDisable.
    tryToConnectPlexo.Subscribe(this, &AuthenticationPlexo::LoginToPlexoIfNetworkAvailable);
    RealtimeRoom* room = RealtimeRoom::Instance();
    if (!room) return;
    if (room->InRoom()) room->Disconnect();
    room->SetLocalNickName(Database::Instance().Username());
}

void AuthenticationPlexo::OnEnable() {
    RealtimeRoom* room = RealtimeRoom::Instance();
    if (!room) return;
    room->connectedToMaster.Subscribe(this, &AuthenticationPlexo::OnConnectedToMaster);
    room->lobbyJoined.Subscribe(this, &AuthenticationPlexo::OnJoinedLobby);
    room->disconnected.Subscribe(this, &AuthenticationPlexo::OnDisconnected);
}

void AuthenticationPlexo::OnDisable() {
    if (RealtimeRoom* room = RealtimeRoom::Instance()) {
        room->connectedToMaster.Unsubscribe(this);
        room->lobbyJoined.Unsubscribe(this);
        room->disconnected.Unsubscribe(this);
    }
}

void AuthenticationPlexo::OnDestroy() {
    tryToConnectPlexo.Unsubscribe(this);
}

void AuthenticationPlexo::LoginToPlexoIfNetworkAvailable() {
    const bool network = NetworkOn();
    Log::Info("{}__{}", Flag(network), Flag(NetworkConnectionStatus::IsAuthencticated));
    if (network && NetworkConnectionStatus::IsAuthencticated) {
        Authenticate();
        return;
    }
    // With a network but no sign-in the login panel opens; with no network the connection gate
    // does. Neither case starts an attempt, so the waiting panel is hidden.
    if (network) {
        Show(loginPanel, true);
    } else {
        Log::Info("Network is not on");
        if (const Ref<NetworkConnectionStatus> gate = NetworkConnectionStatus::Instance()) gate->OpenClose(true);
    }
    Show(waitingPanel, false);
}

void AuthenticationPlexo::Authenticate() {
    StartRoutine(TryToConnectPlexo());
}

Routine AuthenticationPlexo::TryToConnectPlexo() {
    Show(waitingPanel, true);
    RealtimeRoom* room = RealtimeRoom::Instance();
    // Connect is called only when the service is not ready yet. No service, or an attempt that did
    // not start, offers a reconnect.
    if (!room || !(room->IsConnectedAndReady() || room->Connect())) {
        Show(waitingPanel, false);
        Show(reconnectPanel, true);
        co_return;
    }
    Log::Info("TRYING TO CONNECT TO PLEXO");
    // Left set by an earlier attempt, this would end the new wait at once.
    attemptEnded_ = false;
    // A connection that goes, or a full service, ends the wait too: the disconnect has shown its panel.
    while (!connectedToLobby.Value() && !attemptEnded_) co_await NextFrame();
    // The handler that ended the attempt has already dealt with the panels.
    if (!connectedToLobby.Value()) co_return;
    Show(waitingPanel, false);
    if (IsShown(reconnectPanel)) Show(reconnectPanel, false);
}

void AuthenticationPlexo::OnConnectedToMaster() {
    Log::Info("Automatic lobby joining is off, so the lobby is joined now");
    RealtimeRoom* room = RealtimeRoom::Instance();
    // The routine waits for the lobby and not for the master, so without this join it would keep
    // waiting.
    if (room && !room->InLobby()) room->JoinLobby();
}

void AuthenticationPlexo::OnJoinedLobby() {
    RealtimeRoom* room = RealtimeRoom::Instance();
    if (!room) return;
    // The limit itself is refused: with a limitCCU of 20, a count of 20 is full and 19 gets in.
    if (room->CountOfPlayers() >= limitCCU) {
        // Set before Disconnect, so that OnDisconnected can tell a full service from any other
        // cause.
        isServerFull = true;
        room->Disconnect();
        return;
    }
    connectedToLobby = true;
}

void AuthenticationPlexo::OnDisconnected() {
    Log::Info("Disconnected from plexo.");
    for (const Ref<SceneObject>& object : multiObjects) Show(object, false);
    // Out of the lobby whatever the cause, so that the next attempt waits for a lobby again.
    connectedToLobby = false;
    attemptEnded_ = true;
    if (isServerFull.Value()) {
        // Cleared once used, or the next ordinary disconnect would show the full-server panel
        // again.
        isServerFull = false;
        Show(serverFullPanel, true);
    }
    if (IsShown(waitingPanel)) Show(waitingPanel, false);
}

void AuthenticationPlexo::OnFailedToConnectToPlexo(int statusCode) {
    Show(reconnectPanel, true);
    Show(waitingPanel, false);
    // Ends the routine's wait, which has no time limit of its own.
    attemptEnded_ = true;
    const RealtimeRoom* room = RealtimeRoom::Instance();
    Log::Info("OnFailedToConnectToPlexo. StatusCode: {} ServerAddress: {}", statusCode,
              room ? room->ServerAddress() : std::string());
}

void AuthenticationPlexo::DisconnectFromPlexo() {
    try {
        RealtimeRoom* room = RealtimeRoom::Instance();
        if (room && room->IsConnectedAndReady()) {
            Log::Info("Disconnecting from plexo.");
            // Stays up until OnDisconnected hides it.
            Show(waitingPanel, true);
            room->Disconnect();
        } else {
            Log::Info("Can't disconnect because already disconencted");
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void AuthenticationPlexo::UpdatePlexoName() {
    if (const Ref<KQSocketManager> socket = KQSocketManager::Instance()) socket->SetEnabled(true);
    // Copied again because OnCreate took the name only once, and it may have changed since.
    if (RealtimeRoom* room = RealtimeRoom::Instance()) room->SetLocalNickName(Database::Instance().Username());
}

void AuthenticationPlexo::LogCountOfPlayers() const {
    const RealtimeRoom* room = RealtimeRoom::Instance();
    Log::Info("Players on the realtime service: {}", room ? room->CountOfPlayers() : 0);
}

}  // namespace dravelin
