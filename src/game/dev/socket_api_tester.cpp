/*
 * Sends a server request for each button through API, mostly with payloads that are not filled in
 * here. The first three events are emitted by name and nothing waits for them; the others return a
 * promise, which ends in Drop. The methods change no state of the tester, so they can be pressed
 * in any order.
 */
#include "game/dev/socket_api_tester.h"

#include "engine/core/log.h"
#include "game/online/api.h"
#include "game/record/database.h"

namespace dravelin {
namespace {

constexpr int kTestPresenceSeconds = 5;

// A console's request: its reply is of no interest, a failure is logged.
template <class T>
void Drop(const Promise<T>& promise) {
    // Only a failure gets a handler. The resolved value is not looked at, which is why one
    // template serves replies of different types.
    promise.Catch([](const std::exception& error) { Log::Warning("Console request failed: {}", error.what()); });
}

}  // namespace

void Socket_API_TESTER::REDISEXPIRE() {
    Json argument(Json::Object{});
    // The payload becomes {"test": 5}.
    argument.Set("test", kTestPresenceSeconds);
    API::Emit("REDIS_EXPIRE", std::move(argument));
}

void Socket_API_TESTER::DeleteSession() {
    API::Emit("DELETE_SESSION", Json());
}

void Socket_API_TESTER::TestEmitHealthPong() {
    // Emit by name takes JSON, so the request is encoded here; the typed calls below are given the
    // request object itself.
    API::Emit("HEALTH_PONG", EncodeJson(Request(), JsonNulls::Write));
}

void Socket_API_TESTER::TestEmitGetUserData() {
    Drop(API::EmitGetUserData(Request()));
}

void Socket_API_TESTER::TestEmitSetUserData() {
    Drop(API::EmitSetUserData(SetDataRequest()));
}

void Socket_API_TESTER::TestEmitGetLederboard() {
    Drop(API::EmitGetLederboard());
}

void Socket_API_TESTER::TestEmitGetMyPosition() {
    GetMyPositionRequest request;
    request.scoreType = "OneWay";
    Drop(API::EmitGetMyPosition(request));
}

void Socket_API_TESTER::TestEmitGetInfos() {
    // Drop is given the promise that Then returns. The pairs are printed at error level although
    // they are an ordinary reply.
    Drop(API::EmitGetInfos().Then([](const Response& reply) {
        for (const auto& [key, value] : reply.infos) Log::Error("Key: {} Value: {}", key, value);
    }));
}

void Socket_API_TESTER::TestEmitClaimReward() {
    ClaimLeaderboardGift request;
    // The same "OneWay" that the position request carries as `scoreType` goes into `mood` here.
    request.mood = "OneWay";
    Drop(API::EmitClaimReward(request));
}

void Socket_API_TESTER::TestEmitOnlineFriends() {
    Drop(API::EmitOnlineFriends(Request()));
}

void Socket_API_TESTER::TestEmitGetInviteStats() {
    Drop(API::EmitGetInviteStats(Request()));
}

void Socket_API_TESTER::TestEmitGetServerTime() {
    Drop(API::EmitGetServerTime(Request()));
}

void Socket_API_TESTER::TestEmitWhoIsThisPerson(const std::string& idNumber) {
    WhoIsThisPersonRequest request;
    // Only the exact text "0" is replaced by the id number in the local record; other input, an
    // empty string too, is sent as it was given.
    request.idnumber = idNumber == "0" ? Database::Instance().IdNumber() : idNumber;
    Drop(API::EmitWhoIsThisPerson(request));
}

void Socket_API_TESTER::TestEmitGetSocialRewards() {
    Drop(API::EmitGetSocialRewards(Request()));
}

void Socket_API_TESTER::TestEmitCheckConnectivity() {
    Drop(API::EmitCheckConnectivity());
}

void Socket_API_TESTER::TestEmitDatabaseReset() {
    // Sends `stackTrace` as it stands at the press, so a changed value is what the server gets.
    Drop(API::EmitDatabaseReset(DatabaseReset(stackTrace)));
}

void Socket_API_TESTER::EmitCarSalePoint(const std::string& carName) {
    CarSalePointRequest request;
    request.carName = carName;
    Drop(API::EmitCarSalePoint(request));
}

void Socket_API_TESTER::UpdateVariables() {
    Drop(API::EmitUpdateVariables(Request()));
}

}  // namespace dravelin
