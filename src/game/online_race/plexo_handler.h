#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/lobby/realtime_room.h"

namespace dravelin {

class ZD_PlayerHandler;

// The online race's messenger, alive from the menu's online choice through the race: it announces the own car's
// spawn and win, tells the other client which traffic cars the master switched on and off, and ends the run when the
// other player leaves. What arrives is obeyed only from the client that may send it.
class ZD_PlexoHandler : public Component {
public:
    static constexpr std::string_view kTemplate = "ZD_Plexo Handler";
    static constexpr std::string_view kSpawnedCall = "NetworkPlayerSpawnedRPC";
    static constexpr std::string_view kWonCall = "NetworkPlayerWonRPC";
    static constexpr std::string_view kEnableTrafficCall = "EnableTrafficvehicleRPC";
    static constexpr std::string_view kDisableTrafficCall = "DisableTrafficvehicleRPC";
    static constexpr int kFirstSceneBuildIndex = 0;

    static Ref<ZD_PlexoHandler> Instance();
    // The view of the car that announced itself, and of the winner's car.
    static inline Event<int> OnNetworkPlayerSpawned;
    static inline Event<int> OnNetworkPlayerWon;

    void NetworkPlayerSpawned(int view);
    // Runs here at once and on the other client when it arrives.
    void NetworkPlayerWon(int view);
    void EnableTrafficvehicle(SceneObject& car);
    void DisableTrafficvehicle(SceneObject& car);

    void NetworkPlayerSpawnedRPC(int view, int senderActor);
    void NetworkPlayerWonRPC(int view, int senderActor);
    void EnableTrafficvehicleRPC(int view, int senderActor);
    void DisableTrafficvehicleRPC(int view, int senderActor);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void CallReceived(const ReceivedCall& call);
    void LeftRoom();
    void PlayerLeftRoom(const RoomPlayer& player);
    void RaceStarted();
    // The own car wins, as when the opponent leaves: announced here and to the room, and the run ends.
    void WinAlone();
    void Disconnected();
    // The opponent's announcement, once its car and the race are both here.
    void TakeOpponent();
    void SwitchTraffic(int view, int senderActor, bool on);

    int pendingOpponentView_ = RealtimeRoom::kNoView;
    int pendingSender_ = 0;
    bool countdownStarted_ = false;
    // The opponent came and went during the countdown, so the race is won as it starts.
    bool opponentGone_ = false;
};

}  // namespace dravelin
