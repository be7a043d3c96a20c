/*
 * Writes the bodies of the requests sent to the game server. Each derived Members writes the
 * identity block first and then adds its own keys to the same flat object. The player record is
 * read during encoding, apart from the backup text, which is taken when that request is built.
 */
#include "game/online/request.h"

#include "engine/host/application.h"
#include "engine/host/device.h"
#include "game/record/database.h"

namespace dravelin {

// The values are handed over from local copies, so nothing that passes through member reaches the
// record. withIdNumber is false when the derived request fills idnumber itself.
void Request::IdentityMembers(JsonMembers& member, bool withIdNumber) {
    const Database& record = Database::Instance();
    std::string userId = record.UserId();
    std::string idNumber = record.IdNumber();
    std::string deviceId = Device::UniqueIdentifier();
    std::string googlePlayId = record.GooglePlayId();
    std::string gameCenterId = record.GameCenterId();
    std::string huaweiId = record.HuaweiID();
    int saveNumber = record.LocalKayitVersiyon();
    std::string version = Application::Version();
    std::string username = record.Username();
    member("user_id", userId);
    if (withIdNumber) member("idnumber", idNumber);
    member("cihaz_id", deviceId);
    member("google_play_id", googlePlayId);
    member("apple_game_center_id", gameCenterId);
    member("huawei_id", huaweiId);
    member("save_number", saveNumber);
    member("game_version", version);
    member("username", username);
}

void SetDataRequest::Members(JsonMembers& member) {
    Request::Members(member);
    // Exported in the same encoding as save_number, so both come from the record as it stands
    // then.
    std::string gameData = Database::Instance().ExportText();
    member("game_data", gameData);
}

void DatabaseReset::Members(JsonMembers& member) {
    Request::Members(member);
    std::string gameData = Database::Instance().ExportText();
    member("game_data", gameData);
    member("StackTrace", StackTrace);
}

// Changes to the record between building and encoding stay out of gameData, though the identity
// block still shows them.
DataBackupRequest::DataBackupRequest() : gameData(Database::Instance().ExportText()) {}

void DataBackupRequest::Members(JsonMembers& member) {
    Request::Members(member);
    member("game_data", gameData);
}

void RedisExpireRequest::Members(JsonMembers& member) {
    Request::Members(member);
    member("time", time);
    member("player_status", playerStatus);
}

void VerificationRequest::Members(JsonMembers& member) {
    Request::Members(member);
    member("encrypted", encrypted);
}

void BestScoreUpdateRequest::Members(JsonMembers& member) {
    Request::Members(member);
    member("score_type", scoreType);
    member("score", score);
}

void GetMyPositionRequest::Members(JsonMembers& member) {
    Request::Members(member);
    member("score_type", scoreType);
}

void ClaimLeaderboardGift::Members(JsonMembers& member) {
    Request::Members(member);
    member("leaderboard_type", mood);
}

void ChangeUsernameRequest::Members(JsonMembers& member) {
    // The block's username is still the record's current name; the wanted one travels under its
    // own key.
    Request::Members(member);
    member("new_username", new_username);
}

void WhoIsThisPersonRequest::Members(JsonMembers& member) {
    // Leaves out the player's own id number, since the next line uses the same key for the other
    // player.
    IdentityMembers(member, false);
    member("idnumber", idnumber);
}

void CarSalePointRequest::Members(JsonMembers& member) {
    Request::Members(member);
    member("car_name", carName);
}

}  // namespace dravelin
