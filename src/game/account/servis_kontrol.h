#pragma once

#include "engine/core/event.h"
#include "game/common/singleton_behaviour.h"

namespace dravelin {

// The sign-in with the games platform. The first successful sign-in gives the record its games-platform id; a sign-in
// with another account starts a fresh record, which the server copy of that account then replaces.
class ServisKontrol : public SingletonBehaviour<ServisKontrol> {
public:
    static constexpr const char* kDefaultUsername = "Driver";
    static constexpr const char* kDefaultPlatformId = "google_play_id";

    bool AutoLogin = true;
    bool LogGooglePlayEvents = true;

    Event<> SignIn;
    Event<> SignInFailed;
    Event<> SignOut;

    static inline bool LoggedInHuawei = false;
    // The latest sign-in brought an id other than the stored one; cleared once that account's server copy is in.
    static inline bool newAccountLogin = false;

    // Once signed in, always: the stored ids are never cleared.
    static bool SignedInGooglePlay();
    static bool SignedInGameCenter();
    static bool SignedInAnyNetwork();
    static bool IsAuthenticated();

    void Login();
    void GirisYap();
    void CikisYap();

protected:
    void OnCreate() override;

private:
    void OnAuthenticated(bool success);
};

}  // namespace dravelin
