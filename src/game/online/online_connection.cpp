#include "game/online/online_connection.h"

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "game/account/online_requests.h"
#include "game/account/servis_kontrol.h"
#include "game/online/api.h"
#include "game/online/jwt_encoder.h"
#include "game/online/kq_socket_manager.h"
#include "game/online/player_manager.h"
#include "game/online/server_socket_component.h"
#include "game/record/record_hooks.h"
#include "net/socket_io/client.h"

namespace dravelin {
namespace {

constexpr auto kQuitPollPause = std::chrono::milliseconds(1);
constexpr double kUnansweredFlushSeconds = 0.25;

// A request that can no longer be answered reads as a failure with no code, which changes nothing.
Json Unanswered() {
    Json reply(Json::Object{});
    reply.Set("status", 0);
    reply.Set("code", -1);
    return reply;
}

template <class T>
bool Forward(const Promise<T>& promise, OnlineRequests::Reply reply, bool answerWhenLost) {
    promise.Then([reply](const T& answer) { reply(answer.Raw); });
    if (answerWhenLost) promise.Catch([reply](const std::exception&) { reply(Unanswered()); });
    // Rejected at once: nothing was sent.
    bool sent = true;
    if (!promise.IsPending()) promise.Catch([&sent](const std::exception&) { sent = false; });
    return sent;
}

}  // namespace

void OnlineConnection::Configure(const std::string& host, int port, const std::string& tokenKey) {
    ServerSocketComponent::configuredAddress =
        host.empty() ? std::string() : "ws://" + host + ":" + std::to_string(port) + "/socket.io/";
    JWTEncoder::secretKey = tokenKey;
}

void OnlineConnection::Install() {
    // A lost time request leaves the clock as it was, as no answer would.
    OnlineRequests::getServerTime = [](OnlineRequests::Reply reply) {
        return Forward(API::EmitGetServerTime(Request()), std::move(reply), false);
    };
    OnlineRequests::checkConnectivity = [](OnlineRequests::Reply reply) {
        return Forward(API::EmitCheckConnectivity(), std::move(reply), false);
    };
    // The name changer waits for its answer; a lost one must free it.
    OnlineRequests::changeUsername = [](const std::string& name, OnlineRequests::Reply reply) {
        ChangeUsernameRequest request;
        request.new_username = name;
        return Forward(API::EmitChangeUsername(request), std::move(reply), true);
    };
    OnlineRequests::saveUserData = [] { PlayerManager::SaveUserData(); };
    OnlineRequests::newToken = [] { API::Emit("NEW_TOKEN", Json()); };
    OnlineRequests::alreadyConnected = [] { return KQSocketManager::alreadyConnected; };
    RecordHooks::reportReset = [](std::string_view caller) {
        // A record being replaced by another account's copy is not that account's to report.
        if (ServisKontrol::newAccountLogin) return;
        API::EmitDatabaseReset(DatabaseReset(std::string(caller))).Catch([](const std::exception&) {});
    };
}

bool OnlineConnection::FinishAtQuit(double seconds, const std::function<void()>& alongside) {
    const Ref<ServerSocketComponent> socket = API::Socket();
    socket_io::Client* client = socket ? socket->GetSocketManager() : nullptr;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (client && API::PendingCount() > 0 && std::chrono::steady_clock::now() < end) {
        client->Poll();
        if (alongside) alongside();
        std::this_thread::sleep_for(kQuitPollPause);
    }
    // What went without an acknowledgement may still be queued.
    if (client) client->Flush(kUnansweredFlushSeconds);
    if (API::PendingCount() > 0) Log::Warning("{} requests were still unanswered at the quit", API::PendingCount());
    return API::PendingCount() == 0;
}

}  // namespace dravelin
