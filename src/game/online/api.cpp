/*
 * Carries the game's traffic with its server over one Socket.IO client. An Emit wrapper's request
 * is encoded by EmitAsync and handed to SendRequest, which files a loss handler under a new id and
 * emits; the acknowledgement or ConnectionLost, whichever comes first, removes the entry and runs
 * its handler. Pushed events take another path: ListenEvents routes tokens to KQSocketManager and,
 * through Pass, data to callbacks that other code has set. Both paths share one Connection, whose
 * cached client is compared with the component's before sending, so requests on a replaced client
 * fail before new ones go out.
 */
#include "game/online/api.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/lookup.h"
#include "game/online/kq_client_callbacks.h"
#include "game/online/kq_socket_manager.h"
#include "game/online/server_socket_component.h"
#include "net/socket_io/client.h"

namespace dravelin {
namespace {

struct Connection {
    Ref<ServerSocketComponent> socket;
    // Borrowed from the socket component and never deleted here.
    socket_io::Client* client = nullptr;
    // Not reset when a connection is lost, so a late reply to an old request cannot match the id
    // of a newer one.
    std::uint64_t nextRequest = 0;
    // What each waiting request does when its reply can no longer come.
    std::map<std::uint64_t, std::function<void(const APIException&)>> waiting;
};

Connection& Current() {
    static Connection connection;
    return connection;
}

template <class T>
void Pass(std::string_view event, const Json::Array& arguments, const std::function<void(const T&)>& callback) {
    // With no listener the payload is not even read, so an unreadable event is logged only when
    // someone wants it.
    if (!callback) return;
    if (const std::optional<T> read = API::ReadReply<T>(event, API::Payload(arguments))) callback(*read);
}

// Anything but text under "jwt" becomes an empty string, which the callers pass on to Login or
// Verify as it is.
std::string Jwt(const Json& payload) {
    const Json& jwt = payload["jwt"];
    return jwt.IsText() ? jwt.AsText() : std::string();
}

}  // namespace

Ref<ServerSocketComponent> API::Socket() {
    Connection& connection = Current();
    // A failed search leaves the reference empty, so the next call searches again. Inactive
    // objects count, so a disabled socket component is still found.
    if (!connection.socket) connection.socket = FindFirst<ServerSocketComponent>(Search::WithInactive);
    return connection.socket;
}

void API::GETManager() {
    Connection& connection = Current();
    const Ref<ServerSocketComponent> socket = Socket();
    socket_io::Client* client = socket ? socket->GetSocketManager() : nullptr;
    // Waiting requests belong to the client they were sent on. They are failed before the new
    // client is stored, because their replies cannot come through it. The change from null to the
    // first client takes this path too, with nothing waiting.
    if (client != connection.client) ConnectionLost();
    connection.client = client;
}

void API::ListenEvents() {
    if (!Socket()) return;
    // Only an empty cache is filled here. When the component has changed its client, GETManager
    // has to run first for the handlers to land on the new one.
    if (!Current().client) GETManager();
    socket_io::Client* client = Current().client;
    if (!client) return;

    client->On("TEST", [](const Json::Array& arguments) {
        // OpenClient refuses to send until socketOpen is set, so it is set before Login, which may
        // need to send.
        if (const Ref<ServerSocketComponent> socket = Socket()) socket->socketOpen = true;
        KQSocketManager::Login(Jwt(Payload(arguments)));
    });
    client->On("VERIFYNEWTOKEN",
               [](const Json::Array& arguments) { KQSocketManager::Verify(Jwt(Payload(arguments))); });
    client->On("DELETESESSION", [](const Json::Array&) {});
    // Answers through Emit and not EmitAsync, so a ping adds nothing to the waiting requests.
    client->On("HEALTH_PING", [](const Json::Array&) { Emit("HEALTH_PONG", EncodeJson(Request(), JsonNulls::Write)); });
    client->On("ONLINE_FRIENDS",
               [](const Json::Array& arguments) { Pass("ONLINE_FRIENDS", arguments, CbOnlineFriends); });
    client->On("REPLY_FRE", [](const Json::Array& arguments) { Pass("REPLY_FRE", arguments, CbReplyFre); });
    client->On("REMOVE_FRE", [](const Json::Array& arguments) { Pass("REMOVE_FRE", arguments, CbRemoveFre); });
    client->On("FREEROAM_REPLY",
               [](const Json::Array& arguments) { Pass("FREEROAM_REPLY", arguments, CbFreeRoomReply); });
    client->On("INITIATE_GAME", [](const Json::Array& arguments) { Pass("INITIATE_GAME", arguments, CbInitGame); });
    client->On("ROOM_MSG", [](const Json::Array& arguments) { Pass("ROOM_MSG", arguments, OnRoomMsg); });
}

socket_io::Client* API::OpenClient() {
    const Ref<ServerSocketComponent> socket = Socket();
    if (!socket || !socket->socketOpen) return nullptr;
    // The component may have replaced its client since the last call. Refreshing the cache here
    // means that even a plain send can fail the old client's waiting requests, through GETManager
    // and ConnectionLost.
    if (Current().client != socket->GetSocketManager()) GETManager();
    socket_io::Client* client = Current().client;
    // socketOpen alone is not enough: the client must report itself open as well.
    return client && client->IsOpen() ? client : nullptr;
}

void API::Emit(std::string_view event, Json data) {
    // Dropped silently when there is no open connection; SendRequest logs an error in that case.
    if (socket_io::Client* client = OpenClient()) client->Emit(event, std::move(data));
}

// Exactly one path serves a request that was sent. Say ids 1 and 2 are waiting: the reply to 1
// erases it and runs replied; if the connection then goes, ConnectionLost runs lost for 2, and a
// late reply to 2 finds no entry and is ignored.
bool API::SendRequest(std::string_view event, const Json& request, ReplyHandler replied, LostHandler lost) {
    socket_io::Client* client = OpenClient();
    if (!client) {
        Log::Error("Socket is not Available");
        return false;
    }
    Connection& connection = Current();
    const std::uint64_t id = ++connection.nextRequest;
    // Filed before Emit, so that a reply arriving during the call already finds its entry.
    connection.waiting.emplace(id, std::move(lost));
    const bool sent = client->Emit(event, request, [id, replied = std::move(replied)](const Json::Array& arguments) {
        // The entry is the right to answer. Erasing nothing means that the loss handler has taken
        // it, and a second outcome must not reach the promise.
        if (Current().waiting.erase(id) == 0) return;
        replied(Payload(arguments));
    });
    if (!sent) {
        // The false result makes EmitAsync reject the promise, so the loss handler must not stay
        // behind to do it again later.
        connection.waiting.erase(id);
        Log::Error("Socket is not Available");
    }
    return sent;
}

std::size_t API::PendingCount() {
    return Current().waiting.size();
}

void API::ConnectionLost() {
    // The map is emptied before the handlers run. A handler that sends again then adds to a fresh
    // map and neither disturbs this loop nor gets failed by it.
    const auto waiting = std::exchange(Current().waiting, {});
    // The first argument is false because no reply was received; an unreadable reply is reported
    // with true.
    const APIException error(false, RequestMethod::Socket, "The connection was lost before the reply came");
    for (const auto& [id, lost] : waiting) lost(error);
    KQSocketManager::ConnectionDropped();
}

// Only the first argument counts. {"jwt":"x"} gives the same object whether it comes as an object
// or as JSON text, while the text "[1]" parses but is no object and gives null.
Json API::Payload(const Json::Array& arguments) {
    if (arguments.empty()) return Json();
    const Json& first = arguments.front();
    if (first.IsObject()) return first;
    if (first.IsText()) {
        if (std::optional<Json> read = Json::TryParse(first.AsText()); read && read->IsObject()) return *read;
    }
    return Json();
}

// The request has already left the waiting map by now, so PendingCount does not count its pending
// promise and ConnectionLost will not reject it.
void API::TokenExpired() {
    KQSocketManager::TokenExpired();
}

void API::LogUnreadable(std::string_view event) {
    // The reply itself may carry the player's ids, so only its event is named.
    Log::Warning("The server's {} could not be read", event);
}

// The wrappers fix an event's name and its reply type. A request record goes through the EmitAsync
// overload that encodes it with its null fields written out.
Promise<Response> API::EmitSetUserData(const SetDataRequest& request) {
    return EmitAsync<Response>("SET_USER", request);
}
Promise<GetDataResponse> API::EmitGetUserData(const Request& request) {
    return EmitAsync<GetDataResponse>("GET_USER", request);
}
Promise<GetLeaderboardResponse> API::EmitGetLederboard() {
    // A Json argument selects the overload that does not encode, so this sends a null argument in
    // place of a record.
    return EmitAsync<GetLeaderboardResponse>("LEADERBOARD", Json());
}
Promise<GetMyPositionResponse> API::EmitGetMyPosition(const GetMyPositionRequest& request) {
    return EmitAsync<GetMyPositionResponse>("GET_MY_POS", request);
}
Promise<BestScoreUpdateResponse> API::EmitBestScoreUpdate(const BestScoreUpdateRequest& request) {
    return EmitAsync<BestScoreUpdateResponse>("UPDATE_BEST_SCORE", request);
}
Promise<Response> API::EmitClaimReward(const ClaimLeaderboardGift& request) {
    return EmitAsync<Response>("CLAIM_REWARD", request);
}
Promise<GetServerTimeResponse> API::EmitGetServerTime(const Request& request) {
    return EmitAsync<GetServerTimeResponse>("GET_SERVER_TIME", request);
}
Promise<Response> API::EmitCheckConnectivity() {
    return EmitAsync<Response>("CHECK_CONNECTION", Json());
}
Promise<Response> API::EmitDatabaseReset(const DatabaseReset& request) {
    return EmitAsync<Response>("RESET_DATABASE", request);
}
Promise<Response> API::EmitVerification(const VerificationRequest& request) {
    return EmitAsync<Response>("VERIFICATION", request);
}
Promise<Response> API::EmitDataRestore(const Request& request) {
    return EmitAsync<Response>("DATA_RESTORE", request);
}
Promise<GetServerTimeResponse> API::EmitRedisExpire(const RedisExpireRequest& request) {
    // The reply is read as the same record that GET_SERVER_TIME uses.
    return EmitAsync<GetServerTimeResponse>("REDIS_EXPIRE", request);
}
Promise<GetSocialRewardsResponse> API::EmitGetSocialRewards(const Request& request) {
    return EmitAsync<GetSocialRewardsResponse>("EMIT_GET_SOCIAL_REWARDS", request);
}
Promise<ChangeUsernameResponse> API::EmitChangeUsername(const ChangeUsernameRequest& request) {
    return EmitAsync<ChangeUsernameResponse>("CHANGE_USERNAME", request);
}
Promise<Response> API::EmitDataBackup(const DataBackupRequest& request) {
    return EmitAsync<Response>("DATA_BACKUP", request);
}
Promise<InviteStatsResponse> API::EmitGetInviteStats(const Request& request) {
    return EmitAsync<InviteStatsResponse>("INVITE_STAT", request);
}
Promise<WhoIsThisPersonResponse> API::EmitWhoIsThisPerson(const WhoIsThisPersonRequest& request) {
    return EmitAsync<WhoIsThisPersonResponse>("WHO_IS_THIS", request);
}
Promise<OnlineFriendsSocketResponse> API::EmitOnlineFriends(const Request& request) {
    // The server also pushes an event of this name. The reply to this request settles the promise,
    // while the pushed one goes to CbOnlineFriends.
    return EmitAsync<OnlineFriendsSocketResponse>("ONLINE_FRIENDS", request);
}
Promise<Response> API::EmitGetInfos() {
    return EmitAsync<Response>("GET_INFOS", Json());
}
Promise<Response> API::EmitUpdateVariables(const Request& request) {
    return EmitAsync<Response>("UPDATE_VARIABLES", request);
}
Promise<Response> API::EmitCarSalePoint(const CarSalePointRequest& request) {
    return EmitAsync<Response>("CAR_SALES_POINT", request);
}

Promise<Response> API::EmitCheckInvite(const Request& request) {
    // The event's name does not follow the method's here or in EmitSendInvite, so look for the
    // string when matching the server's side.
    return EmitAsync<Response>("NEW_INVITE_CODE", request);
}
Promise<Response> API::EmitSendInvite(const Request& request) {
    return EmitAsync<Response>("CONFIRM_INVITE", request);
}
Promise<Response> API::EmitNewToken() {
    // Unlike its neighbours it takes no identity block and sends null.
    return EmitAsync<Response>("NEW_TOKEN", Json());
}
Promise<Response> API::EmitRedeemCode(const Request& request) {
    return EmitAsync<Response>("REDEEM_CODE", request);
}
Promise<Response> API::EmitFindRoom(const Request& request) {
    return EmitAsync<Response>("FIND_ROOM", request);
}
Promise<Response> API::EmitHeartbeat(const Request& request) {
    return EmitAsync<Response>("HEARTBEAT", request);
}
Promise<Response> API::EmitLeaveRoom(const Request& request) {
    return EmitAsync<Response>("LEAVE_ROOM", request);
}
Promise<Response> API::JoinToFriendsRoom(const Request& request) {
    return EmitAsync<Response>("JOIN_TO_FRIENDS_ROOM", request);
}
Promise<Response> API::UnlockRoom(const Request& request) {
    return EmitAsync<Response>("UNLOCK_ROOM", request);
}
Promise<Response> API::EmitTimeAttackResult(const Request& request) {
    return EmitAsync<Response>("TIME_ATTACK_RESULT", request);
}
Promise<Response> API::EmitRaceResult(const Request& request) {
    return EmitAsync<Response>("RACE_RESULT", request);
}
Promise<Response> API::EmitSendChatReport(const Request& request) {
    return EmitAsync<Response>("REPORT_PLAYER", request);
}
Promise<Response> API::EmitClanClaimReward(const Request& request) {
    return EmitAsync<Response>("CLAN_CLAIM_REWARD", request);
}
Promise<Response> API::EmitDailyRewardsReset(const Request& request) {
    return EmitAsync<Response>("DAILY_REWARDS_RESET", request);
}
Promise<Response> API::UpdateRedeemedGameVersions(const Request& request) {
    return EmitAsync<Response>("UPDATE_REDEEMED_REWARDS", request);
}

}  // namespace dravelin
