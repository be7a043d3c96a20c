#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/scrambled.h"
#include "engine/scene/component.h"

namespace dravelin {

class SceneObject;

// Signs in to the realtime service outside the lobby, with its busy, reconnect, sign-in and server-full panels, and
// offers the internet gate that the sign-in and the online buttons test.
class AuthenticationPlexo : public Component {
public:
    static constexpr int kDefaultLimitCcu = 2023;

    Ref<SceneObject> waitingPanel;
    Ref<SceneObject> reconnectPanel;
    Ref<SceneObject> loginPanel;
    Ref<SceneObject> serverFullPanel;
    // The service counts as full once this many players are on it.
    int limitCCU = kDefaultLimitCcu;
    // Switched off when the connection goes.
    std::vector<Ref<SceneObject>> multiObjects;
    Scrambled<bool> isServerFull = false;
    Scrambled<bool> connectedToLobby = false;

    // Each live component's login step; nothing raises it.
    static inline Event<> tryToConnectPlexo;

    // The device can reach the network.
    static bool NetworkOn();

    void LoginToPlexoIfNetworkAvailable();
    void Authenticate();
    void DisconnectFromPlexo();
    void UpdatePlexoName();
    void LogCountOfPlayers() const;

    // The service's answers.
    void OnConnectedToMaster();
    void OnJoinedLobby();
    void OnDisconnected();
    void OnFailedToConnectToPlexo(int statusCode);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine TryToConnectPlexo();

    // The attempt that the connect routine waits on has ended without a lobby.
    bool attemptEnded_ = false;
};

}  // namespace dravelin
