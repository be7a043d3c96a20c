/*
 * Exercises the player's record on top of the preference store. Many tests write raw text or
 * numbers through TavrinPrefs and read them through the Database, or the other way round, which
 * shows what is repaired, clamped or migrated and whether the result is stored. Others cover the
 * change events, the hooks that supply defaults and report a reset, and what survives reopening
 * the store. The tests count on starting from an empty store: 55 gold after adding 5, for example,
 * needs the starter 50.
 */
#include "game/record/database.h"

#include <climits>

#include "engine/host/application.h"
#include "engine/host/device.h"
#include "engine/prefs/preference_store.h"
#include "game/record/prefs_array.h"
#include "game/record/record_hooks.h"
#include "game/record/tavrin_prefs.h"
#include "support/harness.h"

namespace dravelin {
namespace {

using Strings = std::vector<std::string>;

Database& Record() {
    return Database::Instance();
}

// Counts the raises of one of the record's events while it lives.
class Raises : public Tracked {
public:
    // The events are static and outlast a test, so the subscription is tied to this object as its
    // Tracked owner.
    explicit Raises(Event<>& event) {
        event.Subscribe(this, [this] { ++count; });
    }
    int count = 0;
};

TEST(Database, AFreshInstallReadsTheStarterRecord) {
    // These hooks supply the values for settings that have never been stored. Both results lie
    // inside the ranges that the getters clamp to, so they come back unchanged.
    RecordHooks::defaultQualityLevel = [] { return 1; };
    RecordHooks::defaultResolutionScale = [] { return 0.75f; };
    EXPECT_EQ(Record().Cash(), 25000);
    EXPECT_EQ(Record().Gold(), 50);
    EXPECT_EQ(Record().BanType(), -1);
    EXPECT_EQ(Record().CurrentCar(), "Skala");
    EXPECT_EQ(Record().ControllerType(), 0);
    EXPECT_EQ(Record().FrameRate(), 60);
    EXPECT_EQ(Record().VibrationPermission(), 1);
    EXPECT_EQ(Record().QualityLevel(), 1);
    EXPECT_EQ(Record().ResollutionLevel(), 0.75f);
    EXPECT_EQ(Record().Username(), Device::UserName());
    EXPECT_FALSE(Record().RemoveAds());
    EXPECT_EQ(Record().ExitDate(), DateTime{});
    EXPECT_EQ(Record().LastGiveADSChestDatetime(), std::vector<DateTime>(2));
    EXPECT_EQ(Record().CarFuelDBInfos(), (FuelMap{{"Skala", {10, -1}}}));
    EXPECT_TRUE(Record().MostUsedCar().empty());
    EXPECT_TRUE(Record().GamePlayUIProperty().empty());

    const CarMap cars = Record().CarCustomizationInfos();
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_EQ(cars.at("Skala").carName, "Skala");
    EXPECT_EQ(cars.at("Skala").carCurrentFuel, 10);
    EXPECT_FALSE(TavrinPrefs::HasKey("CarCustomizationInfos")) << "the starter map is not stored";

    // Cars differs from the map above: its getter writes the starter list to the store, so this
    // read has to come before the check of the stored text.
    EXPECT_EQ(Record().Cars(), Strings{"Skala"});
    EXPECT_EQ(TavrinPrefs::GetString("Cars"), R"(["Skala"])") << "reading the cars stores them";
}

TEST(Database, TheOwnedCarsAreRepairedOnReading) {
    struct Case {
        const char* stored;
        Strings read;
    };
    // Reading drops empty and null names, then appends Skala if it is missing: Coupe, "", Jeep
    // becomes Coupe, Jeep, Skala. Text that is no list or does not parse leaves Skala alone.
    const Case cases[] = {
        {R"(["Coupe","","Jeep"])", {"Coupe", "Jeep", "Skala"}},
        {R"(["Jeep","Skala"])", {"Jeep", "Skala"}},
        {R"([])", {"Skala"}},
        {R"(["Coupe",null])", {"Coupe", "Skala"}},
        {R"({"not":"a list"})", {"Skala"}},
        {R"(["Coupe")", {"Skala"}},
    };
    for (const Case& c : cases) {
        TavrinPrefs::SetString("Cars", c.stored);
        EXPECT_EQ(Record().Cars(), c.read) << c.stored;
        // PrefsArray reads the stored list without the repair, so this proves that the repaired
        // list was written back.
        EXPECT_EQ(PrefsArray::GetString("Cars"), c.read) << c.stored;
    }
    // The setter drops empty names but does not add Skala; that happens on the next read through
    // Cars.
    Record().SetCars({"", "Leon"});
    EXPECT_EQ(PrefsArray::GetString("Cars"), Strings{"Leon"});
}

TEST(Database, AMapReadIsACopyAndOnlyAWrittenBackMapPersists) {
    CarMap cars = Record().CarCustomizationInfos();
    cars.at("Skala").currentCarJant = 3;
    EXPECT_EQ(Record().CarCustomizationInfos().at("Skala").currentCarJant, -1);

    Record().SetCarCustomizationInfos(cars);
    CarMap again = Record().CarCustomizationInfos();
    again.at("Skala").currentCarJant = 5;
    EXPECT_EQ(Record().CarCustomizationInfos().at("Skala").currentCarJant, 3);

    // Coupe has no entry yet. ChangeCarProperty creates one, fills in carName from the key and
    // stores the map, leaving the other entries as they were.
    Record().ChangeCarProperty("Coupe", [](CarProperty& car) { car.carCurrentPowerLvl = 2; });
    const CarMap changed = Record().CarCustomizationInfos();
    EXPECT_EQ(changed.at("Coupe").carName, "Coupe");
    EXPECT_EQ(changed.at("Coupe").carCurrentPowerLvl, 2);
    EXPECT_EQ(changed.at("Skala").currentCarJant, 3);
}

TEST(Database, TheLegacyCarKeyIsMigratedAndStored) {
    struct Case {
        const char* stored;
        int f488Jant;
    };
    // With only the old key, its entry moves to f488 and carName follows. With both keys present,
    // the entry already under f488 wins, so the result is 6 and not 4.
    const Case cases[] = {
        {R"({"zivuzivuvav_f488":{"carName":"zivuzivuvav_f488","currentCarJant":4}})", 4},
        {R"({"zivuzivuvav_f488":{"currentCarJant":4},"f488":{"carName":"f488","currentCarJant":6}})", 6},
    };
    for (const Case& c : cases) {
        TavrinPrefs::SetString("CarCustomizationInfos", c.stored);
        const CarMap cars = Record().CarCustomizationInfos();
        EXPECT_FALSE(cars.contains("zivuzivuvav_f488"));
        ASSERT_TRUE(cars.contains("f488"));
        EXPECT_EQ(cars.at("f488").carName, "f488");
        EXPECT_EQ(cars.at("f488").currentCarJant, c.f488Jant);
        // The store has to hold the migrated text after a mere read, without a call to the setter.
        EXPECT_EQ(TavrinPrefs::GetString("CarCustomizationInfos"), Utils::ToJson(cars));
    }
}

TEST(Database, UnreadableStoredTextReadsAsTheValueWhenAbsent) {
    for (const char* text :
         {"", "   ", "{broken", "[{}]", "null", R"({"Skala":{"currentCarJant":"three","currentFuel":"three"}})"}) {
        // Each text goes under all of these keys, whatever type they hold. The last text is
        // well-formed JSON and fails only on the types of its members.
        for (const char* key : {"CarCustomizationInfos", "CarFuelDBInfos", "mostUsedCar", "DailyRewardCounter",
                                "LastGiveADSChestDatetime", "GamePlayUIProperty", "ExitDate"}) {
            TavrinPrefs::SetString(key, text);
        }
        EXPECT_EQ(Record().CarCustomizationInfos().size(), 1u) << text;
        EXPECT_EQ(Record().CarCustomizationInfos().begin()->first, "Skala");
        EXPECT_EQ(Record().CarFuelDBInfos(), (FuelMap{{"Skala", {10, -1}}}));
        EXPECT_TRUE(Record().MostUsedCar().empty());
        EXPECT_TRUE(Record().DailyRewardCounter().empty());
        EXPECT_EQ(Record().LastGiveADSChestDatetime(), std::vector<DateTime>(2));
        EXPECT_TRUE(Record().GamePlayUIProperty().empty());
        EXPECT_EQ(Record().ExitDate(), DateTime{});
        EXPECT_EQ(TavrinPrefs::GetString("CarCustomizationInfos"), text) << "the unreadable text is left alone";
    }
}

TEST(Database, AnUnreadableTextIsLoggedOnceHoweverOftenItIsRead) {
    TavrinPrefs::SetString("CarCustomizationInfos", "{broken");
    test::LogCapture log;
    for (int frame = 0; frame < 5; ++frame) Record().CarCustomizationInfos();
    EXPECT_EQ(log.Count("FromJson Error: "), 1);
}

TEST(Database, SettingsAreClampedOnWritingAndOnReading) {
    struct Case {
        int qualityWritten, qualityRead;
        float scaleWritten, scaleRead;
    };
    // Quality is held to 0 through 2 and scale to 0.5 through 1, so 5 reads as 2, -3 as 0, 1.7 as
    // 1 and 0.3 as 0.5.
    for (const Case& c : {Case{5, 2, 1.7f, 1.0f}, Case{-3, 0, 0.3f, 0.5f}, Case{1, 1, 0.75f, 0.75f}}) {
        Record().SetQualityLevel(c.qualityWritten);
        Record().SetResollutionLevel(c.scaleWritten);
        EXPECT_EQ(Record().QualityLevel(), c.qualityRead);
        EXPECT_EQ(Record().ResollutionLevel(), c.scaleRead);
    }
    // Writing past the setters leaves values out of range in the store, so only the getters can
    // bring 9 down to 2 and 0.1 up to 0.5.
    TavrinPrefs::SetInt("QualityLevel", 9);
    TavrinPrefs::SetFloat("ResollutionLevel", 0.1f);
    EXPECT_EQ(Record().QualityLevel(), 2);
    EXPECT_EQ(Record().ResollutionLevel(), 0.5f);
}

TEST(Database, StoredFlagsReadByTheirOwnRules) {
    struct Case {
        const char* key;
        std::function<void(std::string_view)> store;
        bool (Database::*read)() const;
        bool expected;
    };
    const auto number = [](int value) { return [value](std::string_view key) { TavrinPrefs::SetInt(key, value); }; };
    const auto text = [](const char* value) {
        return [value](std::string_view key) { TavrinPrefs::SetString(key, value); };
    };
    // Banned holds for 2 but not for -1, while Mute holds for -1 as well. The text flags want "1":
    // "true" does not count.
    const Case cases[] = {
        {"Banned", number(2), &Database::Banned, true},
        {"Banned", number(-1), &Database::Banned, false},
        {"Mute", number(-1), &Database::Mute, true},
        {"MuteMusic", number(0), &Database::MuteMusic, false},
        {"PrivacyPolicy", text("1"), &Database::IsPrivacyPolicyAccepted, true},
        {"PrivacyPolicy", text("true"), &Database::IsPrivacyPolicyAccepted, false},
        {"OpenCh", text("1"), &Database::OpenCh, true},
    };
    for (const Case& c : cases) {
        c.store(c.key);
        // The parentheses are needed because a call binds tighter than the .* operator.
        EXPECT_EQ((Record().*c.read)(), c.expected) << c.key;
    }
    Record().SetRemoveAds(true);
    EXPECT_EQ(TavrinPrefs::GetString("RemoveAds"), "1");
    EXPECT_TRUE(Record().RemoveAds());
}

TEST(Database, AnEmptyIdentityNeverErasesTheStoredOne) {
    using Setter = void (Database::*)(const std::string&);
    using Getter = std::string (Database::*)() const;
    const std::pair<Setter, Getter> identities[] = {
        {&Database::SetUserId, &Database::UserId},
        {&Database::SetIdNumber, &Database::IdNumber},
        {&Database::SetGooglePlayId, &Database::GooglePlayId},
        {&Database::SetHuaweiID, &Database::HuaweiID},
        {&Database::SetGameCenterId, &Database::GameCenterId},
        {&Database::SetUsername, &Database::Username},
    };
    for (const auto& [set, get] : identities) {
        (Record().*set)("kept");
        (Record().*set)("");
        EXPECT_EQ((Record().*get)(), "kept");
    }
    // The stored key is spelled differently from the accessor. Changing it would cut off ids
    // already stored on a device.
    EXPECT_EQ(TavrinPrefs::GetString("huawei_id"), "kept");
}

TEST(Database, BalancesSaturateInsteadOfWrapping) {
    Record().SetCash(INT_MAX - 10);
    Record().AddCash(1000);
    EXPECT_EQ(Record().Cash(), INT_MAX);
    // The sum is formed in 64 bits and then held to the range of int. The cast here widens INT_MIN
    // before the multiplication, which would overflow in int.
    Record().AddGold(std::int64_t{INT_MIN} * 3);
    EXPECT_EQ(Record().Gold(), INT_MIN);
    // Cutting 2^40 down to its low 32 bits would give 0, so this tells saturation from truncation.
    Record().SetTotalEarnedCash(std::int64_t{1} << 40);
    EXPECT_EQ(Record().TotalEarnedCash(), INT_MAX);
    Record().SetCash(120);
    Record().AddCash(-20);
    EXPECT_EQ(Record().Cash(), 100);
}

TEST(Database, ChangeEventsComeAfterTheValueIsStored) {
    int seenCash = 0, seenGold = 0;
    Raises xp(Database::XpChanged), camera(Database::CurrentCameraChanged);
    // Declared after the two ints, so it is destroyed before the variables that its handlers write
    // to.
    Tracked owner;
    Database::CashChanged.Subscribe(&owner, [&] { seenCash = Record().Cash(); });
    Database::GoldChanged.Subscribe(&owner, [&] { seenGold = Record().Gold(); });
    Record().SetCash(300);
    Record().AddGold(5);
    Record().SetXp(9);
    Record().SetCurrentCamera(2);
    // Had the event come before the store, the handlers would have seen the starter values, 25000
    // and 50.
    EXPECT_EQ(seenCash, 300);
    EXPECT_EQ(seenGold, 55);
    EXPECT_EQ(xp.count, 1);
    EXPECT_EQ(camera.count, 1);
}

TEST(Database, FrameRateIsHandedToTheEngine) {
    Record().SetFrameRate(30);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_EQ(Record().FrameRate(), 30);
}

TEST(Database, AddCarRefusesACarOwnedOrAlreadyInTheMap) {
    Raises owned(Database::OwnedCarsChanged);
    Record().SetCars({"Skala", "Jeep"});
    // An empty change is enough to give Leon a map entry without owning it. Jeep is the opposite
    // case: owned, but with no entry.
    Record().ChangeCarProperty("Leon", [](CarProperty&) {});
    EXPECT_FALSE(Record().AddCar("Jeep"));
    EXPECT_FALSE(Record().AddCar("Leon"));
    EXPECT_FALSE(Record().AddCar(""));
    // The counter was already subscribed when SetCars ran, so zero means that neither SetCars nor
    // a refused AddCar raises the event.
    EXPECT_EQ(owned.count, 0);

    EXPECT_TRUE(Record().AddCar("Coupe"));
    EXPECT_EQ(owned.count, 1);
    EXPECT_EQ(Record().Cars(), (Strings{"Skala", "Jeep", "Coupe"}));
    // The order matters to a buyer: AddCar first, then the entry. An entry written first would
    // make AddCar refuse the car.
    EXPECT_FALSE(Record().CarCustomizationInfos().contains("Coupe")) << "the buyer writes the new car's entry";
}

TEST(Database, SocialRewardsAreAddedOnce) {
    Record().AddToSocialRewards("instagram");
    Record().AddToSocialRewards("instagram");
    Record().AddToSocialRewards("youtube");
    EXPECT_EQ(Record().SocialRewards(), (Strings{"instagram", "youtube"}));
}

TEST(Database, TheFreeChestDateHasOneTextFormWhateverTheLocale) {
    const DateTime granted = DateTime::FromFields({2026, 3, 2, 12, 30, 5});
    Record().SetLastGiveFreeChestDatetime(granted);
    EXPECT_EQ(TavrinPrefs::GetString("LastGiveFreeChestDatetime"), "2026-03-02 12:30:05");
    EXPECT_EQ(Record().LastGiveFreeChestDatetime(), granted);
    // Any other layout, here day first with dots, is not guessed at and reads as the default
    // DateTime.
    TavrinPrefs::SetString("LastGiveFreeChestDatetime", "02.03.2026 12:30:05");
    EXPECT_EQ(Record().LastGiveFreeChestDatetime(), DateTime{});
}

TEST(Database, SaveRaisesTheSaveNumberOnlyWhenAsked) {
    Record().Save(true);
    Record().Save(true);
    EXPECT_EQ(Record().LocalKayitVersiyon(), 2);
    Record().Save(false);
    EXPECT_EQ(Record().LocalKayitVersiyon(), 2);
}

// The store is read back from its file, as at the next launch.
void Reopen() {
    // Values set but not saved to the file are lost here.
    OpenPreferenceStores();
}

TEST(Database, AReopenedStoreFindsTheRecordSavedAfterTheGameStarted) {
    Record().SetCash(1234);
    Record().Save(true);
    // Until appStarted is set, Save does not reach the file, so both the cash and the raised save
    // number are gone after reopening.
    Reopen();
    EXPECT_EQ(Record().Cash(), 25000) << "saved before the game started, so not durable";
    EXPECT_EQ(Record().LocalKayitVersiyon(), 0);

    RecordHooks::appStarted = true;
    Record().SetCash(1234);
    Record().ChangeCarProperty("Coupe", [](CarProperty& car) { car.currentCarJant = 2; });
    Record().Save(true);
    Record().SetGold(999);
    Reopen();
    EXPECT_EQ(Record().Cash(), 1234);
    // The number is 1 and not 2, because the earlier save was lost together with its count.
    EXPECT_EQ(Record().LocalKayitVersiyon(), 1);
    EXPECT_EQ(Record().CarCustomizationInfos().at("Coupe").currentCarJant, 2);
    EXPECT_EQ(Record().Gold(), 50) << "written after the last save";
}

TEST(Database, DefaultsResetBalancesAndSettingsOnly) {
    Record().SetCash(1);
    Record().SetGold(2);
    Record().SetMute(true);
    Record().SetLang(3);
    Record().SetBestScoreBomb(777);
    Record().SetUserId("player-1");
    // AddCar has to come before ChangeCarProperty, since it refuses a car that already has a map
    // entry.
    Record().AddCar("Jeep");
    Record().ChangeCarProperty("Jeep", [](CarProperty& car) { car.carCurrentGripLvl = 4; });
    Record().SetLocalKayitVersiyon(12);
    // The counters start after the setup, so SetCash and SetGold above are not counted and each
    // count of 1 belongs to Defaults.
    Raises cash(Database::CashChanged), gold(Database::GoldChanged);

    Record().Defaults();
    EXPECT_EQ(Record().Cash(), 25000);
    EXPECT_EQ(Record().Gold(), 50);
    EXPECT_FALSE(Record().Mute());
    EXPECT_EQ(Record().Lang(), 0);
    // Defaults sets 2, whereas a fresh install reads 0 for this setting.
    EXPECT_EQ(Record().ControllerType(), 2);
    EXPECT_EQ(Record().QualityLevel(), RecordHooks::kFallbackQualityLevel);
    EXPECT_EQ(cash.count, 1);
    EXPECT_EQ(gold.count, 1);
    EXPECT_EQ(Record().BestScoreBomb(), 777);
    EXPECT_EQ(Record().UserId(), "player-1");
    EXPECT_EQ(Record().Cars(), (Strings{"Skala", "Jeep"}));
    EXPECT_EQ(Record().CarCustomizationInfos().at("Jeep").carCurrentGripLvl, 4);
    EXPECT_EQ(Record().LocalKayitVersiyon(), 12);
}

// Reset reports the name of the function that called it, without being passed one. The call needs
// a plain named function for that, and renaming it means changing the expected text below.
void ResetFromTheSignIn() {
    Database::Instance().Reset();
}

TEST(Database, ResetReportsTheRecordAsItWasThenSetsTheDefaults) {
    Record().SetCash(5);
    std::string caller;
    int cashReported = 0;
    // The hook runs inside Reset while the old values are still in place. It exports the record
    // itself, so a reset done before the report would show 25000 and not 5.
    RecordHooks::reportReset = [&](std::string_view name) {
        caller = name;
        cashReported = Record().Export()["Cash"].AsInteger();
    };
    ResetFromTheSignIn();
    EXPECT_EQ(caller, "ResetFromTheSignIn");
    EXPECT_EQ(cashReported, 5);
    EXPECT_EQ(Record().Cash(), 25000);
}

}  // namespace
}  // namespace dravelin
