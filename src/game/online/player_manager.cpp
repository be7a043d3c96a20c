/*
 * Loads the player's record from the server, decides between that copy and the local one, and
 * uploads the result. HandleUserData takes the reply in order: reset, ban, account data, then
 * ArbitrateRecord, which keeps the local record or imports the other through SyncWithCloud.
 * Uploads go through SaveUserData, which holds them back until both ServerDataParsed and
 * savedInThisSession are set; uploadWaiting_ remembers one that was held. The reply is handled
 * even without a component, leaving out the panels and events of its scene.
 */
#include "game/online/player_manager.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "game/account/online_requests.h"
#include "game/account/safe_date_time.h"
#include "game/account/servis_kontrol.h"
#include "game/common/game_event.h"
#include "game/fuel/fuel_manager.h"
#include "game/online/api.h"
#include "game/online/banned_panel.h"
#include "game/online/data_restore.h"
#include "game/online/kq_socket_manager.h"
#include "game/record/database.h"
#include "game/record/external_database.h"
#include "game/record/record_hooks.h"

namespace dravelin {
namespace {

constexpr int kBannedCode = 2;
constexpr int kResetCode = 9;
constexpr int kNoBan = -1;

bool Blank(const std::string& text) {
    // Empty text counts as blank too, since the search then finds nothing.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Reads a server copy into the record; nothing changes when any part of it cannot be read.
bool ImportServerCopy(const std::string& text) {
    const std::optional<Json> copy = Json::TryParse(text);
    return copy && copy->IsObject() && Database::Instance().Import(*copy);
}

// The server alone gives names (it keeps them unique), so its name for the player stands over the record's, also
// over the one in an older copy of the record.
void TakeServerName(const std::string& name) {
    // A reply without a name leaves the record's name as it is.
    if (Blank(name)) return;
    Database::Instance().SetUsername(name);
    if (OnlineRequests::setRealtimeNickname) OnlineRequests::setRealtimeNickname(name);
}

}  // namespace

void PlayerManager::OnCreate() {
    const Ref<ServisKontrol> signIn = ServisKontrol::Instance();
    if (!signIn) return;
    signIn->SignIn.Subscribe(this, [this] {
        RaiseEvent(onConnectedToWebServer);
        ReLoginIfAlreadyConnected();
    });
}

void PlayerManager::ReLoginIfAlreadyConnected() {
    if (!KQSocketManager::alreadyConnected) return;
    LoadUserData();
    // Raised as soon as the load has been asked for, not when its reply arrives;
    // onUserDataReceived tells of that.
    RaiseEvent(reLoginIfAlreadyConnected);
}

void PlayerManager::LoadUserData() {
    if (!ServisKontrol::SignedInAnyNetwork()) {
        Log::Warning("LoadUserData() SignedInAnyNetwork false");
        return;
    }
    // The reply changes the record even when this component has gone with its scene.
    API::EmitGetUserData(Request())
        .Then([self = Ref<PlayerManager>(this)](const GetDataResponse& reply) {
            try {
                HandleUserData(reply, self.Get());
            } catch (const std::exception& error) {
                Log::Error("The server's copy of the record could not be handled: {}", error.what());
                // With the flag down SaveUserData holds uploads back, so a record left half
                // handled is not sent over the server's copy before another load has succeeded.
                savedInThisSession = false;
            }
        })
        .Catch([](const std::exception&) { savedInThisSession = false; });
}

void PlayerManager::HandleUserData(const GetDataResponse& reply, const PlayerManager* scene) {
    Database& record = Database::Instance();
    const bool banned = reply.code == kBannedCode && reply.Desc == "banned";
    const bool reset = reply.code == kResetCode && reply.Desc == "RESET USER";
    if (reset) {
        Log::Info("Response Reset");
        ResetRecord();
        record.Save(true);
        if (scene) Show(scene->betaTestPopup);
    }
    if (banned) {
        Log::Info("Response Banned");
        // Read before ResetRecord clears the record, and put back so that the banned record still
        // belongs to this player.
        const std::string idNumber = record.IdNumber();
        ResetRecord();
        record.SetIdNumber(idNumber);
        record.SetBanned(true);
        record.Save(true);
        if (scene) Show(scene->banlandinPaneli);
        SaveUserData();
    }

    if (reply.Success()) {
        ExternalDatabase& external = ExternalDatabase::Instance();
        record.SetBanned(false);
        record.SetBanType(reply.banType);
        // An empty optional compares unequal to DateTime(), so a ban without an end date passes
        // this test and gets 31 December 9999, while a default date is skipped. The ban type is
        // stored just before because SetBanEndDate reads it from the record.
        if (reply.banType != kNoBan && reply.banEndDate != DateTime()) {
            const DateTime end =
                reply.banEndDate.value_or(DateTime::FromFields({.year = 9999, .month = 12, .day = 31}));
            Log::Error("BanType: {}", reply.banType);
            Log::Error("banenddate: {}", end.ToLocal().ToString());
            external.SetBanEndDate(end.ToLocal().ToString());
            if (scene && scene->bannedPanel) scene->bannedPanel->SetBanEndDate(end);
        }
        KQSocketManager::alreadyConnected = true;
        if (record.LocalKayitVersiyon() >= reply.LastSaveNo || reply.LastSaveNo != 0) savedInThisSession = true;

        infos = reply.infos;
        if (reply.inviteRedeemed) record.SetIsInvitedByFriend(true);
        external.SetInviteCompleteFriendCount(reply.inviteCompleteFriendCount);
        external.SetInfosFromServer(reply.infos);
        external.SetClanId(reply.clanId);
        external.SetWinCount(reply.rankWinCount);
        external.SetLoseCount(reply.rankLoseCount);
        const std::vector<std::string> serverRewards = reply.social_rewards.value_or(std::vector<std::string>{});
        // Merged here and again after ArbitrateRecord, because an import in between can change the
        // record's own list.
        MergeSocialRewards(serverRewards);
        DataRestore::SetFromServer(reply.dataToRestore);

        TakeServerName(reply.username);
        if (reply.gift && giveLeaderboardRewards) giveLeaderboardRewards(*reply.gift);
        SafeDateTime::UpdateTime();
        Log::Warning("{} :ServerNo   -   {} :LocalNo", reply.LastSaveNo, record.LocalKayitVersiyon());
        const bool localWon = ArbitrateRecord(reply);
        if (!Blank(reply.username) && record.Username() != reply.username) TakeServerName(reply.username);
        // A reward paid here that the server has not heard of must reach it now, not with some later upload: else
        // the next load would offer it again.
        const bool unreportedClaims = MergeSocialRewards(serverRewards);
        // uploadWaiting_ stands for a SaveUserData turned away before this load; ArbitrateRecord
        // has set both flags by now, so it can go out. If the server's copy could not be read,
        // ArbitrateRecord has already asked for the upload itself.
        if (localWon && (unreportedClaims || uploadWaiting_)) SaveUserData();
        OnlineRequests::userDataReceived.Raise();
        if (scene) RaiseEvent(scene->onUserDataReceived);
    } else if (reply.Desc == "no_user") {
        Log::Info("Response no_user");
        // The account is new to the server too, so there is no copy of it to wait for.
        ServisKontrol::newAccountLogin = false;
        // A name already taken by another player was replaced by one of the server's.
        TakeServerName(reply.username);
        // Both flags must be set before SaveUserData, which would otherwise only note the upload
        // as waiting.
        Database::ServerDataParsed = true;
        savedInThisSession = true;
        SaveUserData();
    } else {
        OnlineRequests::userDataReceiveFailed.Raise();
        Log::Info("Response UserDataReceiveFailed");
    }
}

// Keeps the server's keys first and adds those known only here. With the server at {a, b} and the
// record at {b, c}, the record becomes {a, b, c} and the result is true. A second call with the
// same server list writes nothing but still returns true, since c is unknown to the server.
bool PlayerManager::MergeSocialRewards(const std::vector<std::string>& serverList) {
    Database& record = Database::Instance();
    std::vector<std::string> merged = serverList;
    bool unreported = false;
    for (const std::string& key : record.SocialRewards()) {
        if (std::find(serverList.begin(), serverList.end(), key) != serverList.end()) continue;
        merged.push_back(key);
        unreported = true;
    }
    if (merged != record.SocialRewards()) record.SetSocialRewards(merged);
    return unreported;
}

bool PlayerManager::ArbitrateRecord(const GetDataResponse& reply) {
    Database& record = Database::Instance();
    // Equal numbers keep the local record: local 15 against server 15 stays local, local 12
    // against 15 takes the server's. A server number of 0 or a new account login takes the
    // server's side whatever the local number is.
    const bool serverWins =
        reply.LastSaveNo > record.LocalKayitVersiyon() || reply.LastSaveNo == 0 || ServisKontrol::newAccountLogin;
    if (!serverWins) {
        Log::Info("LOCAL KAYITI");
        savedInThisSession = true;
        record.Save(true);
        Log::Warning("--- Server Data Dismissed (Local kayit daha guncel) ---");
        Database::ServerDataParsed = true;
        Log::Info("LOCAL KAYITI Tamamlandı");
        return true;
    }
    Log::Info("SERVER KAYITI");
    // Cleared once the choice is made, so that the next load goes by the save numbers again.
    ServisKontrol::newAccountLogin = false;
    Database::Conflict = true;
    Log::Warning("--- There is a Conflict between Local and Cloud Save !!!--- ");
    const bool imported = SyncWithCloud(reply.Data);
    if (record.LocalKayitVersiyon() > kBackupAboveSaveNumber) {
        // The backup is a side task: a throw while asking and a rejected promise are both
        // swallowed, so that neither stops the load.
        try {
            API::EmitDataBackup(DataBackupRequest()).Catch([](const std::exception&) {});
        } catch (const std::exception&) {
        }
    }
    if (!imported) {
        // The local number is moved on from the server's, so that the kept record can win the next
        // comparison instead of meeting the same unreadable copy again.
        record.SetLocalKayitVersiyon(reply.LastSaveNo + kUnreadableServerCopyLead);
        record.Save(false);
        SaveUserData();
    }
    // Also false when the local record was kept for want of a readable copy; its upload has been
    // asked for above, and true would let the caller send another.
    return false;
}

bool PlayerManager::SyncWithCloud(const std::optional<std::string>& serverData) {
    // Set before the copy is read, so that the upload ArbitrateRecord asks for after a missing or
    // unreadable copy is not held back.
    savedInThisSession = true;
    Database::ServerDataParsed = true;
    if (!serverData) return false;
    Database& record = Database::Instance();
    if (!ImportServerCopy(*serverData)) {
        // Not a record we can read, though it may be JSON: the local one stays as it was.
        Log::Warning("--- Server Data Dismissed JSONParseError ---");
        record.Save(true);
        return false;
    }
    Log::Warning("--- Server Data Choosed --- ");
    record.Save(true);
    // These two run after the import, so they work on the record just taken over.
    if (rewardCheck) rewardCheck();
    if (const Ref<FuelManager> fuel = FuelManager::Instance()) fuel->ServerControl();
    return true;
}

void PlayerManager::SaveUserData() {
    if (!ServisKontrol::SignedInAnyNetwork()) {
        Log::Warning("SaveUserData() SignedInAnyNetwork false");
        return;
    }
    // Until a load has been settled, an upload could replace a server copy that nobody has
    // compared yet. It is remembered instead, unlike one asked for while signed out, which is
    // dropped.
    if (!Database::ServerDataParsed) {
        Log::Warning("SaveUserData() ServerDataParsed false");
        uploadWaiting_ = true;
        return;
    }
    if (!savedInThisSession.Value()) {
        Log::Info("[REQUIRED] Get Data Required");
        uploadWaiting_ = true;
        return;
    }
    uploadWaiting_ = false;
    API::EmitSetUserData(SetDataRequest())
        .Then([](const Response& reply) {
            Database& record = Database::Instance();
            if (!reply.Success()) {
                record.Save(true);
                Log::Error("--- User Couldnt Saved To the Server ---\n{}", reply.Desc);
                return;
            }
            if (reply.Desc == "found") {
                // A copy saved more often elsewhere; one that cannot be read changes nothing.
                if (reply.Data && ImportServerCopy(*reply.Data)) {
                    Log::Warning("--- Server Data Choosed (User Selected) --- ");
                    record.Save(true);
                } else {
                    Log::Warning("--- Server Data Dismissed JSONParseError ---");
                }
            }
            // Not reached after a refusal or a lost request, so the time of the last accepted
            // upload stands and OnApplicationPause does not count the failed one as a save.
            LastUserSavedTime = Clock::UtcNow();
            Log::Warning("--- User Saved To Server --- ");
            // The no_user branch of HandleUserData ends without raising this event; for a new
            // account it comes from here, once the first upload is accepted.
            if (reply.Desc == "new_user") {
                Log::Warning("New User Created ");
                OnlineRequests::userDataReceived.Raise();
            }
        })
        .Catch([](const std::exception& error) { Log::Warning("The record was not uploaded: {}", error.what()); });
}

// Writes the emptied record at once. Callers save again afterwards, as the ban path still puts the
// id number and the banned flag back.
void PlayerManager::ResetRecord() {
    Database& record = Database::Instance();
    record.Reset();
    ProtectedPrefs().Save();
    record.Save(true);
    PlainPrefs().DeleteAll();
}

void PlayerManager::ResetDatabase() {
    Database::Instance().Reset();
}

void PlayerManager::FakeLogin() {
    if (const Ref<ServisKontrol> signIn = ServisKontrol::Instance()) signIn->GirisYap();
}

void PlayerManager::OnApplicationPause(bool paused) {
    if (!paused || !RecordHooks::appStarted) return;
    if (!ServisKontrol::SignedInAnyNetwork()) {
        Log::Warning("The record was not uploaded at the pause: the player is not signed in");
        return;
    }
    // Pausing again within this span of the last accepted upload sends nothing.
    if (Clock::UtcNow().SecondsSince(LastUserSavedTime) > kPauseUploadSeconds) {
        SaveUserData();
    } else {
        Log::Info("10 saniye geçmediğinden kayıt yapılmadı");
    }
}

void PlayerManager::OnApplicationQuit() {
    if (ServisKontrol::SignedInAnyNetwork()) {
        // No time limit applies here, as this is the last chance to send. The call only asks;
        // OnlineConnection::FinishAtQuit gives the request time to leave and be answered.
        SaveUserData();
    } else {
        Log::Warning("The record was not uploaded at the quit: the player is not signed in");
    }
}

void PlayerManager::Show(const Ref<SceneObject>& panel) {
    if (panel) panel->SetActive(true);
}

void PlayerManager::RaiseEvent(const std::shared_ptr<GameEvent>& event) {
    if (event) event->Raise();
}

}  // namespace dravelin
