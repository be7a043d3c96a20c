#pragma once

#include <string_view>

#include "engine/core/promise.h"
#include "engine/core/ref.h"
#include "game/common/singleton_behaviour.h"

namespace dravelin {

class Button;
class SceneObject;

struct NetworkStat {
    NetworkStat(bool loginned, bool networked) : isLoginned(loginned), isNetworked(networked) {}

    bool isLoginned = false;
    bool isNetworked = false;
};

// The gates in front of the online buttons: the application must be recent enough and the network on.
class NetworkConnectionStatus : public SingletonBehaviour<NetworkConnectionStatus> {
public:
    Ref<SceneObject> noInternetConPanel;
    Ref<SceneObject> waitingPanel;
    Ref<SceneObject> notUpToDatePanel;
    Ref<SceneObject> onlineRoomsPanel;
    // The lowest accepted version, its digits without points: 142 for "1.4.2".
    int universalVersion = 0;

    static inline bool wwwAvailable = false;
    // Whether the player is signed in to the games platform.
    static inline bool IsAuthencticated = false;

    // "1.4.2" gives 142; a text that is not a number gives 0.
    static int VersionNumber(std::string_view version);

    // Runs the button's own action when the application is recent enough and the network is on, else shows why not.
    // The control that calls it must not be that button's listener, or the gate would call itself again.
    void CheckConnectionByButton(Button& button);
    void OpenClose(bool open);
    // Asks the game server whether it can be reached. Without a connection the promise never settles.
    static Promise<NetworkStat> CheckIsNetworkAvailable();
};

}  // namespace dravelin
