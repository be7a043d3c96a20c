#include "game/account/servis_kontrol.h"

#include "engine/core/log.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scene_object.h"
#include "game/account/network_connection_status.h"
#include "game/account/online_requests.h"
#include "game/common/app_start_crash_detection.h"
#include "game/record/database.h"
#include "services/signin/games_platform.h"

namespace dravelin {

bool ServisKontrol::SignedInGooglePlay() {
    return !Database::Instance().GooglePlayId().empty();
}

bool ServisKontrol::SignedInGameCenter() {
    return !Database::Instance().GameCenterId().empty();
}

bool ServisKontrol::SignedInAnyNetwork() {
    return SignedInGooglePlay() || SignedInGameCenter() || LoggedInHuawei;
}

bool ServisKontrol::IsAuthenticated() {
    return GamesPlatform::Instance().IsAuthenticated();
}

Ref<ServisKontrol> ServisKontrol::Instance() {
    if (!registered_) registered_ = FindFirst<ServisKontrol>();
    return registered_;
}

void ServisKontrol::OnCreate() {
    if (registered_ && registered_ != this) {
        Object().Destroy();
        return;
    }
    registered_ = Ref<ServisKontrol>(this);
    Object().SurviveSceneLoads();
    SignInFailed.Subscribe(this, [] {});
}

void ServisKontrol::OnDestroy() {
    if (registered_ == this) registered_ = nullptr;
}

void ServisKontrol::Login() {
    try {
        GamesPlatform& platform = GamesPlatform::Instance();
        platform.SetDebugLog(LogGooglePlayEvents);
        platform.Initialize({.requestEmail = true});
        platform.Activate();
        Log::Info("The games platform is active");
        if (AutoLogin) {
            GirisYap();
        } else {
            SignInFailed.Raise();
        }
    } catch (const std::exception& error) {
        Log::Error("ServisKontrol Exception: {}", error.what());
    }
}

void ServisKontrol::GirisYap() {
    try {
        if (!OnlineRequests::NetworkOn()) {
            Log::Error("The games platform cannot be reached without a network");
            SignInFailed.Raise();
            return;
        }
        GamesPlatform::Instance().Authenticate([self = Ref<ServisKontrol>(this)](bool success) {
            if (self) self->OnAuthenticated(success);
        });
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void ServisKontrol::OnAuthenticated(bool success) {
    if (!success) {
        SignInFailed.Raise();
    } else {
        const GamesPlatform& platform = GamesPlatform::Instance();
        Database& record = Database::Instance();
        NetworkConnectionStatus::IsAuthencticated = true;
        const std::string storedId = record.GooglePlayId();
        const std::string id = platform.UserId();
        record.SetGooglePlayId(id.empty() ? kDefaultPlatformId : id);
        newAccountLogin = record.GooglePlayId() != storedId;
        // The platform's name is only a first name: a name the player chose, or the server gave, stays with the
        // account, also while the server cannot be reached.
        if (newAccountLogin || record.Username().empty()) {
            const std::string name = platform.DisplayName();
            record.SetUsername(name.empty() ? kDefaultUsername : name);
        }
        // Progress made before the first sign-in is this player's own and stays; only a switch from another
        // account starts afresh. Either way the new account's server copy, when it has one, wins next. The save
        // number rises in both cases: a first upload numbered 0 would pass for a copy that always wins.
        if (newAccountLogin) {
            Log::Error("yeni hesapla giriş yapıldı mı == True");
            if (!storedId.empty()) record.Reset();
            record.Save(true);
        }
        SignIn.Raise();
        AppStartCrashDetection::SetIsCrashed(false);
        Log::Error("girisyapildimi == True");
    }
    Log::Info("Games platform sign-in: {}", success);
}

void ServisKontrol::CikisYap() {
    GamesPlatform::Instance().SignOut();
    Database::Instance().SetUsername("");
    SignOut.Raise();
}

}  // namespace dravelin
