#include "content/scenes/online_services.h"

#include <memory>

#include "engine/scene/scene_object.h"
#include "game/account/login.h"
#include "game/account/servis_kontrol.h"
#include "game/common/game_event.h"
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
    services.SetActive(true);
}

}  // namespace dravelin::scenes
