#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/core/scrambled.h"
#include "game/record/car_fuel_db_info.h"
#include "game/record/car_property.h"
#include "game/record/stored_json.h"
#include "game/record/ui_property_info.h"

namespace dravelin {

// Car name to its customisation.
using CarMap = std::map<std::string, CarProperty>;
// Car name to its fuel.
using FuelMap = std::map<std::string, CarFuelDBInfo>;
// Layout profile to control key to the control's layout.
using ControlLayouts = std::map<std::string, std::map<std::string, UIPropertyInfo>>;

// Everything the game remembers about the player. It holds nothing itself: each property reads or writes its own key of
// the protected store on every access, and a write lasts once the record is saved. Maps and lists come back as copies,
// so a change persists only when the whole value is written back. Balances saturate at the ends of a 32-bit integer.
class Database {
public:
    static constexpr int kStarterCash = 25000;
    static constexpr int kStarterGold = 50;
    static constexpr std::string_view kStarterCar = "Skala";
    static constexpr int kStarterFuelUnits = 10;

    static Database& Instance();

    // A server copy of the record has been handled in this run; uploads wait for it.
    static inline bool ServerDataParsed = false;
    // The server copy won over the local one.
    static inline bool Conflict = false;

    // Raised after the value is stored.
    static inline Event<> CashChanged;
    static inline Event<> GoldChanged;
    static inline Event<> XpChanged;
    static inline Event<> CurrentCameraChanged;
    static inline Event<> OwnedCarsChanged;

    Scrambled<int> Cash() const;
    void SetCash(std::int64_t cash);
    void AddCash(std::int64_t amount) { SetCash(std::int64_t{Cash().Value()} + amount); }
    int Xp() const;
    void SetXp(std::int64_t xp);
    int BestScoreOneWay() const;
    void SetBestScoreOneWay(int score);
    int BestScoreTwoWay() const;
    void SetBestScoreTwoWay(int score);
    int BestScoreTimeAttack() const;
    void SetBestScoreTimeAttack(int score);
    int BestScoreBomb() const;
    void SetBestScoreBomb(int score);
    int BanType() const;
    void SetBanType(int type);
    Scrambled<int> Gold() const;
    void SetGold(std::int64_t gold);
    void AddGold(std::int64_t amount) { SetGold(std::int64_t{Gold().Value()} + amount); }
    int TotalEarnedCash() const;
    void SetTotalEarnedCash(std::int64_t cash);
    int TotalEarnedGold() const;
    void SetTotalEarnedGold(std::int64_t gold);
    bool IsInvitedByFriend() const;
    void SetIsInvitedByFriend(bool invited);
    bool Banned() const;
    void SetBanned(bool banned);
    bool IsPrivacyPolicyAccepted() const;
    void SetIsPrivacyPolicyAccepted(bool accepted);
    bool OpenCh() const;
    void SetOpenCh(bool open);
    int CurrentCamera() const;
    void SetCurrentCamera(int camera);
    // Always holds the starter car, and never an empty name; a read repairs what is stored.
    std::vector<std::string> Cars() const;
    void SetCars(const std::vector<std::string>& cars);
    std::string CurrentCar() const;
    void SetCurrentCar(const std::string& car);
    // Holds only the starter car until something is stored.
    CarMap CarCustomizationInfos() const;
    void SetCarCustomizationInfos(const CarMap& cars);
    std::vector<std::string> SocialRewards() const;
    void SetSocialRewards(const std::vector<std::string>& rewards);
    // 0 low, 1 medium, 2 high.
    int QualityLevel() const;
    void SetQualityLevel(int level);
    float ResollutionLevel() const;
    void SetResollutionLevel(float scale);
    std::map<std::string, int> MostUsedCar() const;
    void SetMostUsedCar(const std::map<std::string, int>& uses);
    int FrameRate() const;
    // The engine takes it as its target at once.
    void SetFrameRate(int framesPerSecond);
    bool Mute() const;
    void SetMute(bool mute);
    bool MuteMusic() const;
    void SetMuteMusic(bool mute);
    int Lang() const;
    void SetLang(int language);
    int GasType() const;
    void SetGasType(int type);
    int BrakeType() const;
    void SetBrakeType(int type);
    int ControllerType() const;
    void SetControllerType(int type);

    // An empty identity is never written, so a reply that lacks one does not erase it.
    std::string UserId() const;
    void SetUserId(const std::string& id);
    std::string IdNumber() const;
    void SetIdNumber(const std::string& id);
    std::string GooglePlayId() const;
    void SetGooglePlayId(const std::string& id);
    std::string HuaweiID() const;
    void SetHuaweiID(const std::string& id);
    std::string GameCenterId() const;
    void SetGameCenterId(const std::string& id);
    // The name the device's user logs in with, until one is stored.
    std::string Username() const;
    void SetUsername(const std::string& name);

    std::vector<int> DailyRewardCounter() const;
    void SetDailyRewardCounter(const std::vector<int>& counter);
    std::vector<int> RedeemedGifts() const;
    void SetRedeemedGifts(const std::vector<int>& gifts);
    // The local save number, which decides between this record and the server's.
    int LocalKayitVersiyon() const;
    void SetLocalKayitVersiyon(int version);
    std::vector<std::string> StoredCustomParams() const;
    void SetStoredCustomParams(const std::vector<std::string>& params);
    int VibrationPermission() const;
    void SetVibrationPermission(int permission);
    FuelMap CarFuelDBInfos() const;
    void SetCarFuelDBInfos(const FuelMap& fuel);
    DateTime ExitDate() const;
    void SetExitDate(DateTime date);
    DateTime LastGiveFreeChestDatetime() const;
    void SetLastGiveFreeChestDatetime(DateTime date);
    std::vector<DateTime> LastGiveADSChestDatetime() const;
    void SetLastGiveADSChestDatetime(const std::vector<DateTime>& dates);
    // Suppresses interstitial ads.
    Scrambled<bool> RemoveAds() const;
    void SetRemoveAds(bool removed);
    ControlLayouts GamePlayUIProperty() const;
    void SetGamePlayUIProperty(const ControlLayouts& layouts);

    // The read-change-write of one car's entry: the whole map is read, the entry changed, the whole map written back.
    // A car without an entry gets a new one with its name.
    void ChangeCarProperty(std::string_view carName, const std::function<void(CarProperty&)>& change);

    // With true, the save number goes up by one first. The store becomes durable only once the game has started.
    void Save(bool increaseVersionCount);
    // Balances and settings back to their first values; cars, scores, identities and the rest stay. Does not save.
    void Defaults();
    // Reports the record as it was, then Defaults. Does not save.
    void Reset(std::source_location caller = std::source_location::current());
    // False, changing nothing, when the car is owned already or has an entry in the car map.
    bool AddCar(const std::string& name);
    static bool CheckCar(std::string_view name, const std::vector<std::string>& owned, const CarMap& cars);
    void AddToSocialRewards(const std::string& reward);

    // The whole record as one object, a member a property in declared order, by the property's name.
    Json Export() const;
    std::string ExportText() const { return Export().Dump(); }
    // Stores every property present, through its setter and its rules. A text of which any member cannot be read
    // changes nothing and gives false.
    bool Import(const Json& record);
    bool ImportText(std::string_view text);

private:
    Database() = default;

    template <class Visit>
    static void ForEachProperty(Visit&& visit);

    StoredJson<CarMap> carMap_{"CarCustomizationInfos"};
    StoredJson<std::map<std::string, int>> mostUsedCar_{"mostUsedCar"};
    StoredJson<std::vector<int>> dailyRewardCounter_{"DailyRewardCounter"};
    StoredJson<std::vector<int>> redeemedGifts_{"RedeemedGifts"};
    StoredJson<FuelMap> fuel_{"CarFuelDBInfos"};
    StoredJson<DateTime> exitDate_{"ExitDate"};
    StoredJson<std::vector<DateTime>> adsChestDates_{"LastGiveADSChestDatetime"};
    StoredJson<ControlLayouts> layouts_{"GamePlayUIProperty"};
};

}  // namespace dravelin
