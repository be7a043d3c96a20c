/*
 * Runs the game-server session from one object that outlives scene loads. A token goes through
 * Verify, whose accepted answer sets verified and raises the connection event; a successful load
 * reply, here or in PlayerManager, sets alreadyConnected. With both flags up, the update renews
 * the presence and uploads the record on timers; with either down, it asks for a load now and then
 * if the player is in a room outside the menu.
 */
#include "game/online/kq_socket_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "game/account/safe_date_time.h"
#include "game/common/game_event.h"
#include "game/online/api.h"
#include "game/online/jwt_encoder.h"
#include "game/online/kq_client_callbacks.h"
#include "game/online/player_manager.h"
#include "game/online/player_state_system.h"
#include "game/online/server_socket_component.h"

namespace dravelin {
namespace {

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

Ref<KQSocketManager> KQSocketManager::Instance() {
    return instance_;
}

bool KQSocketManager::Connected() {
    return static_cast<bool>(API::Socket());
}

void KQSocketManager::Test() {
    API::Emit("TEST", Json());
}

void KQSocketManager::OnCreate() {
    // A duplicate is destroyed without touching instance_; OnStart and OnUpdate compare with it
    // again, so a duplicate that is still called before it goes does nothing.
    if (instance_ && instance_ != this) {
        Object().Destroy();
        return;
    }
    instance_ = Ref<KQSocketManager>(this);
    Object().SurviveSceneLoads();
    expireTimer = setUserExpireTimer = Clock::UtcNow();
}

void KQSocketManager::OnStart() {
    if (instance_ != this) return;
    API::CbOnlineFriends = [](const OnlineFriendsSocketResponse& pushed) {
        // The whole map is replaced, so a friend missing from the push reads as offline.
        KQClientCallbacks::onlineFriendsFromSocket = pushed.onlineFriends;
    };
    if (const Ref<ServerSocketComponent> socket = Object().Get<ServerSocketComponent>()) socket->SetEnabled(true);
    API::GETManager();
    API::ListenEvents();
    expireTimer = setUserExpireTimer = Clock::UtcNow();
}

void KQSocketManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void KQSocketManager::Login(const std::string& jwt) {
    if (!alreadyConnected) Verify(jwt);
}

bool KQSocketManager::Verify(const std::string& jwt) {
    try {
        const std::string payload = JWTEncoder::Decode(jwt);
        if (payload.empty()) throw std::runtime_error("the token is not signed with our key");
        Json map = Json::Parse(payload);
        if (!map.IsObject()) throw std::runtime_error("the token's payload is not a map");
        if (map.Find("success")) throw std::runtime_error("the token already holds \"success\"");
        map.Set("success", 1);
        VerificationRequest request;
        request.encrypted = JWTEncoder::Encode(map);
        API::EmitVerification(request).Then([](const Response& reply) {
            if (!reply.Success()) return;
            verified = true;
            // The answer can come after the record has loaded; the event is then not raised.
            if (!alreadyConnected) {
                if (const Ref<KQSocketManager> manager = Instance()) manager->Raise();
            }
        });
    } catch (const std::exception& error) {
        Log::Info("[JWT] {}", error.what());
    }
    return verified;
}

void KQSocketManager::TokenExpired() {
    // alreadyConnected stays up, but with verified down KeepAlive renews nothing until a new token
    // is accepted.
    verified = false;
    API::Emit("NEW_TOKEN", Json());
}

void KQSocketManager::ConnectionDropped() {
    alreadyConnected = false;
    verified = false;
}

void KQSocketManager::Raise() const {
    if (onConnectedToSocketServer) onConnectedToSocketServer->Raise();
}

void KQSocketManager::OnUpdate() {
    if (instance_ != this) return;
    KeepAlive(Clock::UtcNow());
}

// Both presence branches share expireTimer. Six seconds after the last renewal the menu renews
// with lifetime 10, while another scene waits until more than 10 seconds have passed and asks for
// 30. The upload runs on its own timer, so renewals do not put it off.
void KQSocketManager::KeepAlive(DateTime now) {
    if (alreadyConnected && verified) {
        // RenewPresence uses this instance without testing it, so the check has to come first.
        if (!PlayerStateSystem::Instance()) return;
        const bool menu = Scenes::Active().Name() == kMainMenuScene;
        if (menu && now.SecondsSince(expireTimer) > kMenuPresenceSeconds) {
            expireTimer = now;
            RenewPresence(kMenuPresenceLifetime, true);
        } else if (now.SecondsSince(expireTimer) > kPresenceSeconds) {
            expireTimer = now;
            RenewPresence(kPresenceLifetime, false);
        }
        if (now.SecondsSince(setUserExpireTimer) >= kUploadSeconds) {
            PlayerManager::SaveUserData();
            setUserExpireTimer = now;
        }
        return;
    }
    if (now.SecondsSince(expireTimer) <= kNotReadySeconds) return;
    Log::Info("alreadyConnected: {}verified: {}", Flag(alreadyConnected), Flag(verified));
    expireTimer = now;
    const bool inRoom = inRealtimeRoom && inRealtimeRoom();
    if (inRoom && Scenes::Active().Name() != kMainMenuScene) {
        // The reply is used for the flag alone; the record in it is not imported here.
        API::EmitGetUserData(Request()).Then([](const GetDataResponse& reply) {
            if (reply.Success()) alreadyConnected = true;
        });
    }
}

void KQSocketManager::RenewPresence(int lifetime, bool menu) {
    RedisExpireRequest request;
    request.time = lifetime;
    request.playerStatus = PlayerStateSystem::Instance()->PlayerStatus();
    const Promise<GetServerTimeResponse> reply = API::EmitRedisExpire(request);
    if (!menu) return;
    // The reply may outlive the component: the upload is static and still runs, while the event
    // needs self.
    reply.Then([self = Ref<KQSocketManager>(this)](const GetServerTimeResponse& renewed) {
        if (!renewed.Success()) return;
        if (renewed.code == 1) {
            PlayerManager::SaveUserData();
            if (self) self->Raise();
        }
        if (renewed.time) SafeDateTime::KeepAliveTime(renewed.time->ToUtc());
    });
}

}  // namespace dravelin
