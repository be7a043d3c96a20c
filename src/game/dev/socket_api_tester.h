#pragma once

#include <string>

#include "engine/scene/component.h"

namespace dravelin {

// A developer's buttons, one a server event: each sends its request as the game would. Replies are dropped, except
// where a console line says what came back.
class Socket_API_TESTER : public Component {
public:
    // The caller one frame up from where the tester was made, as a reset names what asked for it.
    std::string stackTrace = "Socket_API_TESTER";

    void REDISEXPIRE();
    void DeleteSession();
    void TestEmitHealthPong();
    void TestEmitGetUserData();
    void TestEmitSetUserData();
    void TestEmitGetLederboard();
    void TestEmitGetMyPosition();
    void TestEmitGetInfos();
    void TestEmitClaimReward();
    void TestEmitOnlineFriends();
    void TestEmitGetInviteStats();
    void TestEmitGetServerTime();
    // "0" asks about the player himself.
    void TestEmitWhoIsThisPerson(const std::string& idNumber);
    void TestEmitGetSocialRewards();
    void TestEmitCheckConnectivity();
    void TestEmitDatabaseReset();
    void EmitCarSalePoint(const std::string& carName);
    void UpdateVariables();
};

}  // namespace dravelin
