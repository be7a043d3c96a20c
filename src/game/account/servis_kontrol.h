#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace dravelin {

// The sign-in with the games platform. The first successful sign-in gives the record its games-platform id and keeps
// what the record holds; a sign-in with another account starts a fresh record. After either, the server copy of that
// account replaces the record when there is one.
// The first one made stays for the rest of the run; one that a later scene brings removes itself.
class ServisKontrol : public Component {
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
    // The one that stays, else the first in the loaded scenes.
    static Ref<ServisKontrol> Instance();

    static bool SignedInGooglePlay();
    static bool SignedInGameCenter();
    static bool SignedInAnyNetwork();
    static bool IsAuthenticated();

    void Login();
    void GirisYap();
    void CikisYap();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnAuthenticated(bool success);

    static inline Ref<ServisKontrol> registered_;
};

}  // namespace dravelin
