/*
 * Turns the player record into JSON and back by walking a single property list. ForEachProperty
 * hands a visitor each property's JSON name, getter and setter; Export uses the name and getter,
 * Import the name and setter, so a row added there takes part in both directions. ImportText
 * parses text and passes the result to Import, which reads the whole object first and calls the
 * setters afterwards. A failed parse or read is logged and returned as false.
 */
#include "game/record/database.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "game/record/utils.h"

namespace dravelin {
namespace {

// Finds the type a setter takes, so that Import can declare a variable of it. Only the
// specialisation below has a body: a setter must return void and take exactly one argument, or
// Import does not compile. Decay drops const and the reference, so a setter taking const
// std::string& gives std::string, a value that can be held until it is stored.
template <class Setter>
struct SetterValue;
template <class Argument>
struct SetterValue<void (Database::*)(Argument)> {
    using Type = std::decay_t<Argument>;
};

}  // namespace

// The one list of the record's properties, in the order of its JSON: the name, how it is read, how it is written.
template <class Visit>
void Database::ForEachProperty(Visit&& visit) {
    // Each row passes plain member pointers, so neither the getter nor the setter may be
    // overloaded: the visitor could not deduce which one is meant. The getters must also be const,
    // since Export calls them on a const record.
    visit("Cash", &Database::Cash, &Database::SetCash);
    visit("Xp", &Database::Xp, &Database::SetXp);
    visit("BestScoreOneWay", &Database::BestScoreOneWay, &Database::SetBestScoreOneWay);
    visit("BestScoreTwoWay", &Database::BestScoreTwoWay, &Database::SetBestScoreTwoWay);
    visit("BestScoreTimeAttack", &Database::BestScoreTimeAttack, &Database::SetBestScoreTimeAttack);
    visit("BestScoreBomb", &Database::BestScoreBomb, &Database::SetBestScoreBomb);
    visit("BanType", &Database::BanType, &Database::SetBanType);
    visit("Gold", &Database::Gold, &Database::SetGold);
    visit("TotalEarnedCash", &Database::TotalEarnedCash, &Database::SetTotalEarnedCash);
    visit("TotalEarnedGold", &Database::TotalEarnedGold, &Database::SetTotalEarnedGold);
    visit("IsInvitedByFriend", &Database::IsInvitedByFriend, &Database::SetIsInvitedByFriend);
    visit("Banned", &Database::Banned, &Database::SetBanned);
    visit("IsPrivacyPolicyAccepted", &Database::IsPrivacyPolicyAccepted, &Database::SetIsPrivacyPolicyAccepted);
    visit("OpenCh", &Database::OpenCh, &Database::SetOpenCh);
    visit("CurrentCamera", &Database::CurrentCamera, &Database::SetCurrentCamera);
    visit("Cars", &Database::Cars, &Database::SetCars);
    visit("CurrentCar", &Database::CurrentCar, &Database::SetCurrentCar);
    visit("CarCustomizationInfos", &Database::CarCustomizationInfos, &Database::SetCarCustomizationInfos);
    visit("SocialRewards", &Database::SocialRewards, &Database::SetSocialRewards);
    visit("QualityLevel", &Database::QualityLevel, &Database::SetQualityLevel);
    // The quoted spelling is the key in the JSON, for writing and for reading. If it changes,
    // records exported under the old key no longer fill this property.
    visit("ResollutionLevel", &Database::ResollutionLevel, &Database::SetResollutionLevel);
    visit("MostUsedCar", &Database::MostUsedCar, &Database::SetMostUsedCar);
    visit("FrameRate", &Database::FrameRate, &Database::SetFrameRate);
    visit("Mute", &Database::Mute, &Database::SetMute);
    visit("MuteMusic", &Database::MuteMusic, &Database::SetMuteMusic);
    visit("Lang", &Database::Lang, &Database::SetLang);
    visit("GasType", &Database::GasType, &Database::SetGasType);
    visit("BrakeType", &Database::BrakeType, &Database::SetBrakeType);
    visit("ControllerType", &Database::ControllerType, &Database::SetControllerType);
    visit("UserId", &Database::UserId, &Database::SetUserId);
    visit("IdNumber", &Database::IdNumber, &Database::SetIdNumber);
    visit("GooglePlayId", &Database::GooglePlayId, &Database::SetGooglePlayId);
    visit("HuaweiID", &Database::HuaweiID, &Database::SetHuaweiID);
    visit("GameCenterId", &Database::GameCenterId, &Database::SetGameCenterId);
    visit("Username", &Database::Username, &Database::SetUsername);
    visit("DailyRewardCounter", &Database::DailyRewardCounter, &Database::SetDailyRewardCounter);
    visit("RedeemedGifts", &Database::RedeemedGifts, &Database::SetRedeemedGifts);
    visit("LocalKayitVersiyon", &Database::LocalKayitVersiyon, &Database::SetLocalKayitVersiyon);
    visit("StoredCustomParams", &Database::StoredCustomParams, &Database::SetStoredCustomParams);
    visit("VibrationPermission", &Database::VibrationPermission, &Database::SetVibrationPermission);
    visit("CarFuelDBInfos", &Database::CarFuelDBInfos, &Database::SetCarFuelDBInfos);
    visit("ExitDate", &Database::ExitDate, &Database::SetExitDate);
    visit("LastGiveFreeChestDatetime", &Database::LastGiveFreeChestDatetime, &Database::SetLastGiveFreeChestDatetime);
    visit("LastGiveADSChestDatetime", &Database::LastGiveADSChestDatetime, &Database::SetLastGiveADSChestDatetime);
    visit("RemoveAds", &Database::RemoveAds, &Database::SetRemoveAds);
    visit("GamePlayUIProperty", &Database::GamePlayUIProperty, &Database::SetGamePlayUIProperty);
}

Json Database::Export() const {
    JsonMembers writer(JsonNulls::LeaveOut);
    // The setter is the unnamed third parameter because writing has no use for it. The getter is a
    // pointer to member, so it is called on this record.
    ForEachProperty([&](std::string_view name, auto get, auto) {
        auto value = (this->*get)();
        writer(name, value);
    });
    return writer.TakeWritten();
}

// Works in two phases: the visitor reads each property and queues its setter, then the queue is
// run. False means that no setter has been called; true means the reading went through, even if
// nothing was queued.
bool Database::Import(const Json& record) {
    // Every member is read before any is stored, so that a bad one leaves the record as it was.
    std::vector<std::function<void()>> assignments;
    try {
        if (!record.IsObject()) throw JsonError("a record is an object");
        JsonMembers reader(record);
        ForEachProperty([&](std::string_view name, auto, auto set) {
            // A fresh optional for each property tells "nothing was read" from a real value such
            // as 0. When it stays empty no setter is queued, and the property keeps what it had.
            std::optional<typename SetterValue<decltype(set)>::Type> value;
            reader(name, value);
            // The closure owns the value, because the optional is gone by the time the queue runs.
            // std::function needs closures that can be copied, so each property's type must be
            // copyable too.
            if (value) assignments.push_back([this, set, value = std::move(*value)] { (this->*set)(value); });
        });
    } catch (const std::exception& error) {
        Utils::LogReadFailure(error.what(), record.Dump());
        return false;
    }
    // Runs in the order of the property list, so SetCash comes before SetXp when both were read.
    for (const std::function<void()>& assign : assignments) assign();
    return true;
}

bool Database::ImportText(std::string_view text) {
    std::optional<Json> record;
    try {
        // Parsed apart from Import so that the log shows the text as it came in. Text that does
        // not parse never reaches Import, and a failure inside Import is logged there, not a
        // second time here.
        record = Json::Parse(text);
    } catch (const JsonError& error) {
        Utils::LogReadFailure(error.what(), text);
        return false;
    }
    return Import(*record);
}

}  // namespace dravelin
