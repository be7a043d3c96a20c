#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/json_record.h"
#include "engine/core/promise.h"
#include "engine/core/ref.h"
#include "game/online/api_exception.h"
#include "game/online/request.h"
#include "game/online/response.h"

namespace dravelin {

class ServerSocketComponent;

namespace socket_io {
class Client;
}

// The game server's requests. Each sends one event whose single argument is its request and returns a promise of the
// reply: resolved with any reply that can be read, failures included (callers test Success); rejected when there is
// no open connection to send on, when the reply cannot be read, or when the connection is lost before it comes. A
// reply that says the token has expired asks for a new token and leaves its promise pending.
class API {
public:
    static Ref<ServerSocketComponent> Socket();
    // Caches the component's connection.
    static void GETManager();
    // Registers the handlers of the events that the server pushes.
    static void ListenEvents();
    // No acknowledgement; nothing is sent while there is no open connection.
    static void Emit(std::string_view event, Json data);

    template <class T>
    static Promise<T> EmitAsync(std::string_view event, const Json& request, bool silent = false);
    template <class T, class R>
    static Promise<T> EmitAsync(std::string_view event, const R& request, bool silent = false) {
        return EmitAsync<T>(event, EncodeJson(request, JsonNulls::Write), silent);
    }

    static Promise<Response> EmitSetUserData(const SetDataRequest& request);
    static Promise<GetDataResponse> EmitGetUserData(const Request& request);
    static Promise<GetLeaderboardResponse> EmitGetLederboard();
    static Promise<GetMyPositionResponse> EmitGetMyPosition(const GetMyPositionRequest& request);
    static Promise<BestScoreUpdateResponse> EmitBestScoreUpdate(const BestScoreUpdateRequest& request);
    static Promise<Response> EmitClaimReward(const ClaimLeaderboardGift& request);
    static Promise<GetServerTimeResponse> EmitGetServerTime(const Request& request);
    static Promise<Response> EmitCheckConnectivity();
    static Promise<Response> EmitDatabaseReset(const DatabaseReset& request);
    static Promise<Response> EmitVerification(const VerificationRequest& request);
    static Promise<Response> EmitDataRestore(const Request& request);
    static Promise<GetServerTimeResponse> EmitRedisExpire(const RedisExpireRequest& request);
    static Promise<GetSocialRewardsResponse> EmitGetSocialRewards(const Request& request);
    static Promise<ChangeUsernameResponse> EmitChangeUsername(const ChangeUsernameRequest& request);
    static Promise<Response> EmitDataBackup(const DataBackupRequest& request);
    static Promise<InviteStatsResponse> EmitGetInviteStats(const Request& request);
    static Promise<WhoIsThisPersonResponse> EmitWhoIsThisPerson(const WhoIsThisPersonRequest& request);
    static Promise<OnlineFriendsSocketResponse> EmitOnlineFriends(const Request& request);
    static Promise<Response> EmitGetInfos();
    static Promise<Response> EmitUpdateVariables(const Request& request);
    static Promise<Response> EmitCarSalePoint(const CarSalePointRequest& request);

    // Events that no screen sends yet; each takes the identity block alone.
    static Promise<Response> EmitCheckInvite(const Request& request);
    static Promise<Response> EmitSendInvite(const Request& request);
    static Promise<Response> EmitNewToken();
    static Promise<Response> EmitRedeemCode(const Request& request);
    static Promise<Response> EmitFindRoom(const Request& request);
    static Promise<Response> EmitHeartbeat(const Request& request);
    static Promise<Response> EmitLeaveRoom(const Request& request);
    static Promise<Response> JoinToFriendsRoom(const Request& request);
    static Promise<Response> UnlockRoom(const Request& request);
    static Promise<Response> EmitTimeAttackResult(const Request& request);
    static Promise<Response> EmitRaceResult(const Request& request);
    static Promise<Response> EmitSendChatReport(const Request& request);
    static Promise<Response> EmitClanClaimReward(const Request& request);
    static Promise<Response> EmitDailyRewardsReset(const Request& request);
    static Promise<Response> UpdateRedeemedGameVersions(const Request& request);

    // Pushed events that carry data for other code.
    static inline std::function<void(const OnlineFriendsSocketResponse&)> CbOnlineFriends;
    static inline std::function<void(const ReplyFreScktResponse&)> CbReplyFre;
    static inline std::function<void(const RmoveFreScktResponse&)> CbRemoveFre;
    static inline std::function<void(const FreeRoomReplyScktResponse&)> CbFreeRoomReply;
    static inline std::function<void(const GenericRoomResponse&)> CbInitGame;
    static inline std::function<void(const dravelin::OnRoomMsg&)> OnRoomMsg;

    // Requests sent and not yet answered on the current connection.
    static std::size_t PendingCount();
    // Rejects what waits on a connection that is gone.
    static void ConnectionLost();

    // The argument of an event or reply: an object as it is, or JSON text read; null for anything else.
    static Json Payload(const Json::Array& arguments);

    // A reply as the record T; nothing, logged, when it is not an object.
    template <class T>
    static std::optional<T> ReadReply(std::string_view event, const Json& reply);

private:
    using ReplyHandler = std::function<void(const Json& reply)>;
    using LostHandler = std::function<void(const APIException& error)>;

    // False, sending nothing, when there is no open connection.
    static bool SendRequest(std::string_view event, const Json& request, ReplyHandler replied, LostHandler lost);
    static void TokenExpired();
    static void LogUnreadable(std::string_view event);
    static socket_io::Client* OpenClient();
};

template <class T>
std::optional<T> API::ReadReply(std::string_view event, const Json& reply) {
    if (!reply.IsObject()) {
        LogUnreadable(event);
        return std::nullopt;
    }
    try {
        T read = DecodeJson<T>(reply);
        read.Raw = reply;
        return read;
    } catch (const std::exception&) {
        LogUnreadable(event);
        return std::nullopt;
    }
}

template <class T>
Promise<T> API::EmitAsync(std::string_view event, const Json& request, bool /*silent*/) {
    Promise<T> promise;
    const bool sent = SendRequest(
        event, request,
        [promise, name = std::string(event)](const Json& reply) {
            std::optional<T> read = ReadReply<T>(name, reply);
            if (!read) {
                promise.Reject(APIException(true, RequestMethod::Socket, "The reply to " + name + " is unreadable"));
            } else if (read->Status == Response::kTokenExpired) {
                TokenExpired();
            } else {
                promise.Resolve(std::move(*read));
            }
        },
        [promise](const APIException& error) { promise.Reject(error); });
    if (!sent) promise.Reject(APIException(false, RequestMethod::Socket, "Socket is not Available"));
    return promise;
}

}  // namespace dravelin
