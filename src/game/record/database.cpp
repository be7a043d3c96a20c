/*
 * Turns a key-value store into typed properties of the player's record. Plain values go straight
 * to TavrinPrefs, string lists go through PrefsArray, and maps and most other structured values go
 * through the StoredJson members; many getters supply a default when nothing is stored. Setters
 * that announce a change raise their event after the write, so a listener that reads the property
 * sees the new value. Changes to a single car or list entry are built from the same getters and
 * setters, which keeps their repairs and limits in force. Setters do not flush the store; Save
 * does.
 */
#include "game/record/database.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/lists.h"
#include "engine/host/application.h"
#include "engine/host/device.h"
#include "game/record/prefs_array.h"
#include "game/record/record_hooks.h"
#include "game/record/tavrin_prefs.h"

namespace dravelin {
namespace {

// Nothing stored reads as -1, which keeps a stored type of 0 distinct from no type at all.
constexpr int kNoBan = -1;
constexpr int kDefaultFrameRate = 60;
constexpr int kVibrationAllowed = 1;
constexpr int kDefaultControllerType = 2;
constexpr int kLowestQualityLevel = 0;
constexpr int kHighestQualityLevel = 2;
constexpr float kLowestResolutionScale = 0.5f;
constexpr float kHighestResolutionScale = 1.0f;
constexpr int kAdsChestSlots = 2;
// An early build named this car differently; records from it still carry the old key.
constexpr std::string_view kLegacyF488Key = "zivuzivuvav_f488";
constexpr std::string_view kF488 = "f488";

// Clamps while the value is still 64 bits wide, so the cast cannot change it: 3,000,000,000
// becomes 2,147,483,647 instead of wrapping to a negative balance.
int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A stored negative number counts as false here but as true in ReadNonZero, so the two are not
// interchangeable for a key that may hold one.
bool ReadPositive(std::string_view key) {
    return TavrinPrefs::GetInt(key, 0) > 0;
}

bool ReadNonZero(std::string_view key) {
    return TavrinPrefs::GetInt(key, 0) != 0;
}

void WriteFlag(std::string_view key, bool flag) {
    TavrinPrefs::SetInt(key, flag ? 1 : 0);
}

// These flags are stored as text, not as integers, so a key must keep using this pair for both
// directions. Only exactly "1" is true; a stored "true" reads as false.
bool ReadTextFlag(std::string_view key) {
    return TavrinPrefs::GetString(key, "0") == "1";
}

void WriteTextFlag(std::string_view key, bool flag) {
    TavrinPrefs::SetString(key, flag ? "1" : "0");
}

// Because an empty value is skipped, the setters built on this can replace an identity but cannot
// clear it.
void WriteIdentity(std::string_view key, const std::string& identity) {
    if (!identity.empty()) TavrinPrefs::SetString(key, identity);
}

// Built afresh for each call and not stored. Fields other than the name and the fuel keep the
// defaults of CarProperty.
CarMap StarterCarMap() {
    CarProperty starter;
    starter.carName = Database::kStarterCar;
    starter.carCurrentFuel = Database::kStarterFuelUnits;
    return {{starter.carName, starter}};
}

// Moves the legacy entry to its present name; where both exist, the present one stays.
bool MigrateLegacyCarName(CarMap& cars) {
    // The result tells the caller whether the map changed and needs writing back.
    const auto legacy = cars.find(std::string(kLegacyF488Key));
    if (legacy == cars.end()) return false;
    // The entry is moved out first, because erase destroys it and invalidates the iterator.
    CarProperty car = std::move(legacy->second);
    cars.erase(legacy);
    car.carName = kF488;
    // emplace does not overwrite, so when an f488 entry exists the legacy one is simply dropped.
    // The key is copied from carName before the car is moved into the node.
    cars.emplace(car.carName, std::move(car));
    return true;
}

// Works on its own copy, so Cars can still compare the result with the list as it was stored.
std::vector<std::string> WithoutEmptyNames(std::vector<std::string> names) {
    std::erase_if(names, [](const std::string& name) { return name.empty(); });
    return names;
}

// "void dravelin::PlayerManager::OnReply(const Response&)" gives "OnReply".
std::string MethodName(std::string_view signature) {
    // The parameter list must go first, since it may hold spaces and colons of its own: searching
    // the whole example would give "Response&)". Without a parenthesis, find returns npos and the
    // whole text is kept.
    signature = signature.substr(0, signature.find('('));
    // Finds the last colon or space, whichever comes later, not the two in sequence. A bare name
    // has neither and is returned whole.
    const std::size_t start = signature.find_last_of(": ");
    return std::string(start == std::string_view::npos ? signature : signature.substr(start + 1));
}

}  // namespace

// The instance is built on the first call, and the language makes that initialisation thread-safe.
Database& Database::Instance() {
    static Database instance;
    return instance;
}

// A record without the key reads as the starter amount, but the read does not store it.
Scrambled<int> Database::Cash() const {
    return TavrinPrefs::GetInt("Cash", kStarterCash);
}

// Takes 64 bits so that AddCash can pass a sum beyond the int range and have it saturated here.
// The event is raised even when the amount stays the same.
void Database::SetCash(std::int64_t cash) {
    TavrinPrefs::SetInt("Cash", Saturated(cash));
    CashChanged.Raise();
}

int Database::Xp() const {
    return TavrinPrefs::GetInt("Xp", 0);
}

void Database::SetXp(std::int64_t xp) {
    TavrinPrefs::SetInt("Xp", Saturated(xp));
    XpChanged.Raise();
}

int Database::BestScoreOneWay() const {
    return TavrinPrefs::GetInt("bestScoreOneWay", 0);
}

void Database::SetBestScoreOneWay(int score) {
    TavrinPrefs::SetInt("bestScoreOneWay", score);
}

int Database::BestScoreTwoWay() const {
    return TavrinPrefs::GetInt("bestScoreTwoWay", 0);
}

void Database::SetBestScoreTwoWay(int score) {
    TavrinPrefs::SetInt("bestScoreTwoWay", score);
}

int Database::BestScoreTimeAttack() const {
    return TavrinPrefs::GetInt("bestScoreTimeAttack", 0);
}

void Database::SetBestScoreTimeAttack(int score) {
    TavrinPrefs::SetInt("bestScoreTimeAttack", score);
}

int Database::BestScoreBomb() const {
    return TavrinPrefs::GetInt("bestScoreBomb", 0);
}

void Database::SetBestScoreBomb(int score) {
    TavrinPrefs::SetInt("bestScoreBomb", score);
}

int Database::BanType() const {
    return TavrinPrefs::GetInt("BanType", kNoBan);
}

void Database::SetBanType(int type) {
    TavrinPrefs::SetInt("BanType", type);
}

Scrambled<int> Database::Gold() const {
    return TavrinPrefs::GetInt("Gold", kStarterGold);
}

void Database::SetGold(std::int64_t gold) {
    TavrinPrefs::SetInt("Gold", Saturated(gold));
    GoldChanged.Raise();
}

int Database::TotalEarnedCash() const {
    return TavrinPrefs::GetInt("TotalEarnedCash", 0);
}

void Database::SetTotalEarnedCash(std::int64_t cash) {
    TavrinPrefs::SetInt("TotalEarnedCash", Saturated(cash));
}

int Database::TotalEarnedGold() const {
    return TavrinPrefs::GetInt("TotalEarnedGold", 0);
}

void Database::SetTotalEarnedGold(std::int64_t gold) {
    TavrinPrefs::SetInt("TotalEarnedGold", Saturated(gold));
}

bool Database::IsInvitedByFriend() const {
    return ReadPositive("IsInvitedByFriend");
}

void Database::SetIsInvitedByFriend(bool invited) {
    WriteFlag("IsInvitedByFriend", invited);
}

bool Database::Banned() const {
    return ReadPositive("Banned");
}

void Database::SetBanned(bool banned) {
    WriteFlag("Banned", banned);
}

bool Database::IsPrivacyPolicyAccepted() const {
    return ReadTextFlag("PrivacyPolicy");
}

void Database::SetIsPrivacyPolicyAccepted(bool accepted) {
    WriteTextFlag("PrivacyPolicy", accepted);
}

bool Database::OpenCh() const {
    return ReadTextFlag("OpenCh");
}

void Database::SetOpenCh(bool open) {
    WriteTextFlag("OpenCh", open);
}

int Database::CurrentCamera() const {
    return TavrinPrefs::GetInt("CurrentCamera", 0);
}

void Database::SetCurrentCamera(int camera) {
    TavrinPrefs::SetInt("CurrentCamera", camera);
    CurrentCameraChanged.Raise();
}

// Although const, this may write to the store. A stored list of "" and "f488" comes back as "f488"
// and "Skala", and that result replaces it.
std::vector<std::string> Database::Cars() const {
    const std::vector<std::string> stored = PrefsArray::GetString("Cars");
    std::vector<std::string> owned = WithoutEmptyNames(stored);
    if (!Contains(owned, kStarterCar)) owned.emplace_back(kStarterCar);
    // A list that needed no repair is not written again on each read.
    if (owned != stored || !TavrinPrefs::HasKey("Cars")) PrefsArray::SetString("Cars", owned);
    return owned;
}

// Does not add the starter car itself; the next call of Cars puts it back if it is left out.
void Database::SetCars(const std::vector<std::string>& cars) {
    PrefsArray::SetString("Cars", WithoutEmptyNames(cars));
}

std::string Database::CurrentCar() const {
    return TavrinPrefs::GetString("CurrentCar", kStarterCar);
}

void Database::SetCurrentCar(const std::string& car) {
    TavrinPrefs::SetString("CurrentCar", car);
}

CarMap Database::CarCustomizationInfos() const {
    std::optional<CarMap> cars = carMap_.Read();
    // The starter map stays unstored until a setter writes it, for instance when ChangeCarProperty
    // saves the whole map after its first change.
    if (!cars) return StarterCarMap();
    // Writing the renamed entry back at once means later reads find no legacy key and skip the
    // write.
    if (MigrateLegacyCarName(*cars)) carMap_.Write(*cars);
    // The explicit move is needed, because returning an object held inside an optional would
    // otherwise copy the whole map.
    return std::move(*cars);
}

void Database::SetCarCustomizationInfos(const CarMap& cars) {
    carMap_.Write(cars);
}

std::vector<std::string> Database::SocialRewards() const {
    return PrefsArray::GetString("socialRewards");
}

void Database::SetSocialRewards(const std::vector<std::string>& rewards) {
    PrefsArray::SetString("socialRewards", rewards);
}

// The device's default is asked for only when no level is stored. Clamping on the read as well as
// on the write keeps the result in 0 to 2 whatever the store holds: a stored 5 reads as 2.
int Database::QualityLevel() const {
    const int level =
        TavrinPrefs::HasKey("QualityLevel") ? TavrinPrefs::GetInt("QualityLevel") : RecordHooks::DefaultQualityLevel();
    return std::clamp(level, kLowestQualityLevel, kHighestQualityLevel);
}

void Database::SetQualityLevel(int level) {
    TavrinPrefs::SetInt("QualityLevel", std::clamp(level, kLowestQualityLevel, kHighestQualityLevel));
}

// Same scheme as QualityLevel, with the range 0.5 to 1.0: a stored 0.3 reads as 0.5.
float Database::ResollutionLevel() const {
    const float scale = TavrinPrefs::HasKey("ResollutionLevel") ? TavrinPrefs::GetFloat("ResollutionLevel")
                                                                : RecordHooks::DefaultResolutionScale();
    return std::clamp(scale, kLowestResolutionScale, kHighestResolutionScale);
}

void Database::SetResollutionLevel(float scale) {
    TavrinPrefs::SetFloat("ResollutionLevel", std::clamp(scale, kLowestResolutionScale, kHighestResolutionScale));
}

std::map<std::string, int> Database::MostUsedCar() const {
    return mostUsedCar_.Read().value_or(std::map<std::string, int>{});
}

void Database::SetMostUsedCar(const std::map<std::string, int>& uses) {
    mostUsedCar_.Write(uses);
}

int Database::FrameRate() const {
    return TavrinPrefs::GetInt("FrameRate", kDefaultFrameRate);
}

void Database::SetFrameRate(int framesPerSecond) {
    TavrinPrefs::SetInt("FrameRate", framesPerSecond);
    Application::SetTargetFrameRate(framesPerSecond);
}

bool Database::Mute() const {
    return ReadNonZero("Mute");
}

void Database::SetMute(bool mute) {
    WriteFlag("Mute", mute);
}

bool Database::MuteMusic() const {
    return ReadNonZero("MuteMusic");
}

void Database::SetMuteMusic(bool mute) {
    WriteFlag("MuteMusic", mute);
}

int Database::Lang() const {
    return TavrinPrefs::GetInt("Lang", 0);
}

void Database::SetLang(int language) {
    TavrinPrefs::SetInt("Lang", language);
}

int Database::GasType() const {
    return TavrinPrefs::GetInt("GasType", 0);
}

void Database::SetGasType(int type) {
    TavrinPrefs::SetInt("GasType", type);
}

int Database::BrakeType() const {
    return TavrinPrefs::GetInt("BrakeType", 0);
}

void Database::SetBrakeType(int type) {
    TavrinPrefs::SetInt("BrakeType", type);
}

int Database::ControllerType() const {
    return TavrinPrefs::GetInt("ControllerType", 0);
}

void Database::SetControllerType(int type) {
    TavrinPrefs::SetInt("ControllerType", type);
}

std::string Database::UserId() const {
    return TavrinPrefs::GetString("UserId");
}

void Database::SetUserId(const std::string& id) {
    WriteIdentity("UserId", id);
}

std::string Database::IdNumber() const {
    return TavrinPrefs::GetString("IdNumber");
}

void Database::SetIdNumber(const std::string& id) {
    WriteIdentity("IdNumber", id);
}

std::string Database::GooglePlayId() const {
    return TavrinPrefs::GetString("GooglePlayId");
}

void Database::SetGooglePlayId(const std::string& id) {
    WriteIdentity("GooglePlayId", id);
}

std::string Database::HuaweiID() const {
    return TavrinPrefs::GetString("huawei_id");
}

void Database::SetHuaweiID(const std::string& id) {
    WriteIdentity("huawei_id", id);
}

std::string Database::GameCenterId() const {
    return TavrinPrefs::GetString("GameCenterId");
}

void Database::SetGameCenterId(const std::string& id) {
    WriteIdentity("GameCenterId", id);
}

// The device's name is returned without being stored, so it is looked up again on each call until
// SetUsername stores one.
std::string Database::Username() const {
    return TavrinPrefs::HasKey("Username") ? TavrinPrefs::GetString("Username") : Device::UserName();
}

void Database::SetUsername(const std::string& name) {
    WriteIdentity("Username", name);
}

std::vector<int> Database::DailyRewardCounter() const {
    return dailyRewardCounter_.Read().value_or(std::vector<int>{});
}

void Database::SetDailyRewardCounter(const std::vector<int>& counter) {
    dailyRewardCounter_.Write(counter);
}

std::vector<int> Database::RedeemedGifts() const {
    return redeemedGifts_.Read().value_or(std::vector<int>{});
}

void Database::SetRedeemedGifts(const std::vector<int>& gifts) {
    redeemedGifts_.Write(gifts);
}

int Database::LocalKayitVersiyon() const {
    return TavrinPrefs::GetInt("LocalKayitVersiyon", 0);
}

void Database::SetLocalKayitVersiyon(int version) {
    TavrinPrefs::SetInt("LocalKayitVersiyon", version);
}

std::vector<std::string> Database::StoredCustomParams() const {
    return PrefsArray::GetString("StoredCustomParams");
}

void Database::SetStoredCustomParams(const std::vector<std::string>& params) {
    PrefsArray::SetString("StoredCustomParams", params);
}

int Database::VibrationPermission() const {
    return TavrinPrefs::GetInt("VibrationPermission", kVibrationAllowed);
}

void Database::SetVibrationPermission(int permission) {
    TavrinPrefs::SetInt("VibrationPermission", permission);
}

// A map that can be read is returned as it is, even if it lacks the starter car; the fallback
// entry, with 10 units and no timer, applies only when there is none.
FuelMap Database::CarFuelDBInfos() const {
    if (std::optional<FuelMap> fuel = fuel_.Read()) return std::move(*fuel);
    return {{std::string(kStarterCar), CarFuelDBInfo{kStarterFuelUnits, CarFuelDBInfo::kNoTimer}}};
}

void Database::SetCarFuelDBInfos(const FuelMap& fuel) {
    fuel_.Write(fuel);
}

DateTime Database::ExitDate() const {
    return exitDate_.Read().value_or(DateTime{});
}

void Database::SetExitDate(DateTime date) {
    exitDate_.Write(date);
}

// Kept as plain text rather than through StoredJson, so it is parsed here. Text that does not
// parse gives a default DateTime instead of an error.
DateTime Database::LastGiveFreeChestDatetime() const {
    return DateTime::Parse(TavrinPrefs::GetString("LastGiveFreeChestDatetime")).value_or(DateTime{});
}

void Database::SetLastGiveFreeChestDatetime(DateTime date) {
    // One fixed form, so that a change of the device's language cannot make the date unreadable.
    TavrinPrefs::SetString("LastGiveFreeChestDatetime", date.ToString());
}

// With nothing stored, both slots hold a default DateTime, so a caller can index either one. A
// stored list keeps its own length, which the setter does not check.
std::vector<DateTime> Database::LastGiveADSChestDatetime() const {
    return adsChestDates_.Read().value_or(std::vector<DateTime>(kAdsChestSlots));
}

void Database::SetLastGiveADSChestDatetime(const std::vector<DateTime>& dates) {
    adsChestDates_.Write(dates);
}

Scrambled<bool> Database::RemoveAds() const {
    return ReadTextFlag("RemoveAds");
}

void Database::SetRemoveAds(bool removed) {
    WriteTextFlag("RemoveAds", removed);
}

ControlLayouts Database::GamePlayUIProperty() const {
    return layouts_.Read().value_or(ControlLayouts{});
}

void Database::SetGamePlayUIProperty(const ControlLayouts& layouts) {
    layouts_.Write(layouts);
}

// The callback works on a copy of the map taken before it runs. If it changes car properties
// through the database itself, the write at the end overwrites those changes. An entry added here
// also makes AddCar refuse that car, so a new car must be added before it is customised.
void Database::ChangeCarProperty(std::string_view carName, const std::function<void(CarProperty&)>& change) {
    CarMap cars = CarCustomizationInfos();
    // try_emplace builds a default entry only when the name is missing and leaves an existing one
    // untouched.
    const auto [entry, added] = cars.try_emplace(std::string(carName));
    if (added) entry->second.carName = carName;
    change(entry->second);
    SetCarCustomizationInfos(cars);
}

void Database::Save(bool increaseVersionCount) {
    // The sum is made in 64 bits, so a save number at the int maximum stays there instead of
    // overflowing. It is raised before the flush so that both become durable together; before the
    // game has started it still goes up, but only in the store.
    if (increaseVersionCount) SetLocalKayitVersiyon(Saturated(std::int64_t{LocalKayitVersiyon()} + 1));
    if (RecordHooks::appStarted) TavrinPrefs::Save();
}

// Goes through the setters, so the cash and gold events are raised and listeners see the starter
// balances.
void Database::Defaults() {
    SetCash(kStarterCash);
    SetGold(kStarterGold);
    SetQualityLevel(RecordHooks::DefaultQualityLevel());
    SetResollutionLevel(RecordHooks::DefaultResolutionScale());
    SetMute(false);
    SetMuteMusic(false);
    SetLang(0);
    SetControllerType(kDefaultControllerType);
    SetGasType(0);
    SetBrakeType(0);
}

// The default argument is evaluated at the call site, so it names the function that called Reset.
// A wrapper would report its own name unless it passes its caller's location on.
void Database::Reset(std::source_location caller) {
    // The hook is optional and must run before Defaults, which overwrites the balances and
    // settings it may want to read.
    if (RecordHooks::reportReset) RecordHooks::reportReset(MethodName(caller.function_name()));
    Defaults();
}

// An empty name is refused too. Only the owned list grows: the car gets no customisation entry
// until ChangeCarProperty or a map write makes one. Adding "Skala" gives false, since Cars always
// includes it.
bool Database::AddCar(const std::string& name) {
    std::vector<std::string> owned = Cars();
    if (name.empty() || CheckCar(name, owned, CarCustomizationInfos())) return false;
    owned.push_back(name);
    SetCars(owned);
    OwnedCarsChanged.Raise();
    return true;
}

// Takes both collections from the caller, so several names can be checked against one read of the
// store. The map's default ordering compares only std::string keys, hence the conversion.
bool Database::CheckCar(std::string_view name, const std::vector<std::string>& owned, const CarMap& cars) {
    return Contains(owned, name) || cars.contains(std::string(name));
}

void Database::AddToSocialRewards(const std::string& reward) {
    std::vector<std::string> rewards = SocialRewards();
    // Writes only when AddUnique reports an addition, so a reward already in the list causes no
    // write.
    if (AddUnique(rewards, reward)) SetSocialRewards(rewards);
}

}  // namespace dravelin
