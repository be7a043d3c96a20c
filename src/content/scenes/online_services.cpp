#include "content/scenes/online_services.h"

#include <memory>

#include "content/screens/popups/account_notices.h"
#include "content/screens/popups/network_notices.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scene_object.h"
#include "game/account/login.h"
#include "game/account/servis_kontrol.h"
#include "game/common/game_event.h"
#include "game/online/banned_panel.h"
#include "game/online/kq_socket_manager.h"
#include "game/online/player_manager.h"
#include "game/online/server_socket_component.h"

namespace dravelin::scenes {

void MakeOnlineServices() {
    SceneObject& services = SceneObject::Create("Online Services");
    services.SetActive(false);
    services.Add<ServisKontrol>();
    services.Add<Login>();
    // Enabled by the socket manager when it starts, which connects.
    services.Add<ServerSocketComponent>().SetEnabled(false);
    KQSocketManager& socket = services.Add<KQSocketManager>();
    PlayerManager& players = services.Add<PlayerManager>();
    auto connected = std::make_shared<GameEvent>();
    socket.onConnectedToSocketServer = connected;
    GameEventListener& loadRecord = services.Add<GameEventListener>();
    loadRecord.Event = connected;
    loadRecord.Response = Bind(&players, &PlayerManager::LoadUserData);
    // Kept with the connection, which may hear a verdict on the account in any scene; a later intro's copy of the
    // services removes itself, and its notices are not made.
    if (!FindFirst<BannedPanel>(Search::WithInactive)) {
        SceneObject& notices = SceneObject::Create("Account Notices");
        notices.SurviveSceneLoads();
        screens::MakeAccountNotices(notices, players);
    }
    // One watcher for the run: a later intro makes none.
    if (!FindFirst<NetworkManager>(Search::WithInactive)) {
        screens::MakeNoConnectionWatcher(SceneObject::Create("Network Watcher"));
    }
    services.SetActive(true);
}

}  // namespace dravelin::scenes
