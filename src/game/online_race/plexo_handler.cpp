/*
 * Carries race events between the clients as named calls with a view number, and turns them into
 * changes of the local race. Outgoing methods call the room; CallReceived passes arrivals to the
 * matching RPC method, and the sender is checked against the view's owner before the race or a car
 * is changed. A spawn announcement can arrive before its car or scene, so it is kept and retried
 * each frame until TakeOpponent settles it. The first accepted opponent starts the countdown.
 * Leaving, disconnecting and the opponent's departure each end the run by their own path.
 */
#include "game/online_race/plexo_handler.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "game/race/player_handler.h"
#include "game/race/race_hooks.h"

namespace dravelin {
namespace {

Ref<ZD_PlexoHandler>& Current() {
    static Ref<ZD_PlexoHandler> current;
    return current;
}

// An actor missing from the player list, such as one that has just left, is not the master.
bool IsMaster(const RealtimeRoom& room, int actor) {
    for (const RoomPlayer& player : room.Players()) {
        if (player.actorNumber == actor) return player.isMaster;
    }
    return false;
}

// The player car behind a view that its sender owns, or none.
Ref<ZD_PlayerHandler> SendersCar(const RealtimeRoom& room, int view, int senderActor) {
    if (view == RealtimeRoom::kNoView || room.OwnerActor(view) != senderActor) return nullptr;
    SceneObject* car = room.FindView(view);
    return car ? car->Get<ZD_PlayerHandler>() : nullptr;
}

}  // namespace

Ref<ZD_PlexoHandler> ZD_PlexoHandler::Instance() {
    return Current();
}

void ZD_PlexoHandler::OnCreate() {
    // A newly made handler takes the slot at once, whereas OnEnable claims it only when empty. The
    // object survives scene loads because the menu makes it and the race scene uses it.
    Current() = this;
    Object().SurviveSceneLoads();
}

void ZD_PlexoHandler::OnEnable() {
    if (!Current()) Current() = this;
    RealtimeRoom* room = RealtimeRoom::Instance();
    if (!room) return;
    room->callReceived.Subscribe(this, &ZD_PlexoHandler::CallReceived);
    room->leftRoom.Subscribe(this, &ZD_PlexoHandler::LeftRoom);
    room->playerLeft.Subscribe(this, &ZD_PlexoHandler::PlayerLeftRoom);
    room->disconnected.Subscribe(this, &ZD_PlexoHandler::Disconnected);
    ZD_GamePlayHandler::OnRaceStarted.Subscribe(this, &ZD_PlexoHandler::RaceStarted);
}

void ZD_PlexoHandler::OnDisable() {
    // Clearing the slot only for this instance keeps a newer handler in place when an older one
    // goes.
    if (Current() == this) Current() = nullptr;
    if (RealtimeRoom* room = RealtimeRoom::Instance()) {
        room->callReceived.Unsubscribe(this);
        room->leftRoom.Unsubscribe(this);
        room->playerLeft.Unsubscribe(this);
        room->disconnected.Unsubscribe(this);
    }
    ZD_GamePlayHandler::OnRaceStarted.Unsubscribe(this);
}

void ZD_PlexoHandler::OnDestroy() {
    if (Current() == this) Current() = nullptr;
}

void ZD_PlexoHandler::NetworkPlayerSpawned(int view) {
    if (RealtimeRoom* room = RealtimeRoom::Instance()) room->Call(kSpawnedCall, CallTarget::OthersBuffered, view);
}

void ZD_PlexoHandler::NetworkPlayerWon(int view) {
    RealtimeRoom* room = RealtimeRoom::Instance();
    if (!room) return;
    room->Call(kWonCall, CallTarget::OthersBuffered, view);
    // The call goes to the others only, so the win is run here directly, with the own actor number
    // so that it passes the same ownership check.
    NetworkPlayerWonRPC(view, room->LocalActorNumber());
}

void ZD_PlexoHandler::EnableTrafficvehicle(SceneObject& car) {
    RealtimeRoom* room = RealtimeRoom::Instance();
    // Only the master sends, which matches SwitchTraffic on the receiving side, where calls from
    // other actors are dropped.
    if (room && room->IsMasterClient() && room->HasView(car)) {
        room->Call(kEnableTrafficCall, CallTarget::OthersBuffered, room->ViewId(car));
    }
}

void ZD_PlexoHandler::DisableTrafficvehicle(SceneObject& car) {
    RealtimeRoom* room = RealtimeRoom::Instance();
    if (room && room->IsMasterClient() && room->HasView(car)) {
        room->Call(kDisableTrafficCall, CallTarget::OthersBuffered, room->ViewId(car));
    }
}

void ZD_PlexoHandler::CallReceived(const ReceivedCall& call) {
    const int* view = std::get_if<int>(&call.argument);
    // The calls handled here each carry one int; other argument types and unknown method names are
    // ignored.
    if (!view) return;
    if (call.method == kSpawnedCall) {
        NetworkPlayerSpawnedRPC(*view, call.senderActor);
    } else if (call.method == kWonCall) {
        NetworkPlayerWonRPC(*view, call.senderActor);
    } else if (call.method == kEnableTrafficCall) {
        EnableTrafficvehicleRPC(*view, call.senderActor);
    } else if (call.method == kDisableTrafficCall) {
        DisableTrafficvehicleRPC(*view, call.senderActor);
    }
}

void ZD_PlexoHandler::NetworkPlayerSpawnedRPC(int view, int senderActor) {
    const RealtimeRoom* room = RealtimeRoom::Instance();
    if (!room || senderActor == room->LocalActorNumber()) return;
    // The car may not have come yet, nor the race scene: the announcement waits for both.
    pendingOpponentView_ = view;
    pendingSender_ = senderActor;
    TakeOpponent();
}

void ZD_PlexoHandler::TakeOpponent() {
    const RealtimeRoom* room = RealtimeRoom::Instance();
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    SceneObject* car = room ? room->FindView(pendingOpponentView_) : nullptr;
    // Until both exist the view stays pending, and OnUpdate tries again in the next frame.
    if (!race || !car) return;
    const int view = pendingOpponentView_;
    // Cleared before the check below, so a refused announcement is dropped instead of being
    // retried every frame.
    pendingOpponentView_ = RealtimeRoom::kNoView;
    // Only the sender's own player car counts as its announcement.
    const Ref<ZD_PlayerHandler> opponent = SendersCar(*room, view, pendingSender_);
    if (!opponent || opponent == race->player) return;
    race->player2 = opponent;
    OnNetworkPlayerSpawned.Raise(view);
    // The flag keeps a later announcement from starting a second countdown, though its car still
    // replaces player2 and raises the event.
    if (!countdownStarted_) {
        countdownStarted_ = true;
        StartRoutine(race->StartRaceDelayed());
    }
}

void ZD_PlexoHandler::OnUpdate() {
    if (pendingOpponentView_ != RealtimeRoom::kNoView) TakeOpponent();
}

void ZD_PlexoHandler::NetworkPlayerWonRPC(int view, int senderActor) {
    const RealtimeRoom* room = RealtimeRoom::Instance();
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    if (!room || !race) return;
    // A win is only ever announced for the sender's own car.
    const Ref<ZD_PlayerHandler> winner = SendersCar(*room, view, senderActor);
    if (!winner) {
        Log::Warning("A win was announced for a car that its sender does not drive; ignored.");
        return;
    }
    // The local player's run ends whichever car won, and the events that name the winner follow.
    if (race->player) race->player->GameOver();
    OnNetworkPlayerWon.Raise(view);
    RaceHooks::networkPlayerWon.Raise(*winner);
}

void ZD_PlexoHandler::EnableTrafficvehicleRPC(int view, int senderActor) {
    SwitchTraffic(view, senderActor, true);
}

void ZD_PlexoHandler::DisableTrafficvehicleRPC(int view, int senderActor) {
    SwitchTraffic(view, senderActor, false);
}

void ZD_PlexoHandler::SwitchTraffic(int view, int senderActor, bool on) {
    const RealtimeRoom* room = RealtimeRoom::Instance();
    // The sender must be the current master and also own the view, so after a change of master a
    // car still owned by another actor stays as it is.
    if (!room || !IsMaster(*room, senderActor) || room->OwnerActor(view) != senderActor) return;
    SceneObject* car = room->FindView(view);
    // Only traffic: a player's car is never switched by another client.
    if (car && !car->Get<ZD_PlayerHandler>()) car->SetActive(on);
}

void ZD_PlexoHandler::LeftRoom() {
    // Leaving a room while no race exists keeps the scene and this handler.
    if (!ZD_GamePlayHandler::Instance()) return;
    Scenes::Load(kFirstSceneBuildIndex);
    // The object survives scene loads, so it has to be destroyed explicitly.
    Object().Destroy();
}

void ZD_PlexoHandler::PlayerLeftRoom(const RoomPlayer& /*player*/) {
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    if (!race || !race->player) return;
    // A running race is won now, a departure during the countdown is remembered until RaceStarted,
    // and before the countdown nothing happens.
    if (race->gameStarted) {
        WinAlone();
    } else if (countdownStarted_) {
        // Alone, the race could never be decided: it is won the moment it starts.
        opponentGone_ = true;
    }
}

void ZD_PlexoHandler::RaceStarted() {
    if (!opponentGone_) return;
    opponentGone_ = false;
    WinAlone();
}

void ZD_PlexoHandler::WinAlone() {
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    const RealtimeRoom* room = RealtimeRoom::Instance();
    if (!race || !race->player || !room) return;
    NetworkPlayerWon(room->ViewId(race->player->Object()));
    // NetworkPlayerWonRPC has ended the run already if the own view passed its check; this call
    // ends it also when the win was refused there.
    race->player->GameOver();
}

void ZD_PlexoHandler::Disconnected() {
    const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance();
    if (!race) return;
    // The race cannot go on: a run in progress ends with its results, whose way out leads to the menu; a race that
    // had not begun goes back at once.
    if (race->gameStarted && race->player) {
        // The handler is kept here; with the connection gone, the leaveRoom hook destroys it and
        // loads the first scene.
        race->player->GameOver();
    } else {
        Scenes::Load(kFirstSceneBuildIndex);
        Object().Destroy();
    }
}

}  // namespace dravelin
