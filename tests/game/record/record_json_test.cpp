/*
 * Tests the player record as JSON: Export writes the properties by name, and ImportText reads such
 * text back through the setters. One test fills the record, exports it, wipes the store and
 * imports the text again; the others import handwritten text to pin which values are kept,
 * corrected, capped or refused. The tests work on the single Database instance and compare against
 * its defaults, so each relies on starting with an empty store.
 */
#include <climits>

#include "engine/prefs/preference_store.h"
#include "game/record/database.h"
#include "game/record/tavrin_prefs.h"
#include "support/harness.h"

namespace dravelin {
namespace {

Database& Record() {
    return Database::Instance();
}

// Lists the names in the order in which the object is walked, so a comparison with the result
// checks the order of the members as well as their presence.
std::vector<std::string> MemberNames(const Json& record) {
    std::vector<std::string> names;
    for (const auto& [name, value] : record.AsObject()) names.push_back(name);
    return names;
}

// A value off its default in every property.
void FillEveryProperty() {
    // A property left at its default here would weaken the round trip: after the wipe it would
    // read the same whether or not the import had restored it. A new property therefore needs a
    // line here and its name in the expected list below.
    Database& record = Record();
    record.SetCash(1);
    record.SetXp(2);
    record.SetBestScoreOneWay(3);
    record.SetBestScoreTwoWay(4);
    record.SetBestScoreTimeAttack(5);
    record.SetBestScoreBomb(6);
    record.SetBanType(7);
    record.SetGold(8);
    record.SetTotalEarnedCash(9);
    record.SetTotalEarnedGold(10);
    record.SetIsInvitedByFriend(true);
    record.SetBanned(true);
    record.SetIsPrivacyPolicyAccepted(true);
    record.SetOpenCh(true);
    record.SetCurrentCamera(2);
    record.SetCars({"Skala", "Coupe"});
    record.SetCurrentCar("Coupe");
    // The car's details are edited in place by a callback, so fields that it leaves alone keep
    // their values.
    record.ChangeCarProperty("Coupe", [](CarProperty& car) {
        car.carBodyColor = std::vector<float>{0.2f, 0.4f, 0.6f, 1, 2};
        car.carJant = {1, 3};
        car.currentCarJant = 3;
        car.currentDecal = {0, -1};
    });
    record.SetSocialRewards({"instagram"});
    record.SetQualityLevel(1);
    record.SetResollutionLevel(0.75f);
    record.SetMostUsedCar({{"Coupe", 12}});
    record.SetFrameRate(30);
    record.SetMute(true);
    record.SetMuteMusic(true);
    record.SetLang(1);
    record.SetGasType(1);
    record.SetBrakeType(1);
    record.SetControllerType(1);
    record.SetUserId("user");
    record.SetIdNumber("42");
    record.SetGooglePlayId("g-1");
    record.SetHuaweiID("h-1");
    record.SetGameCenterId("c-1");
    record.SetUsername("Driver");
    record.SetDailyRewardCounter({1, 2});
    record.SetRedeemedGifts({7});
    record.SetLocalKayitVersiyon(13);
    record.SetStoredCustomParams({"OnceLifetimeIntro"});
    record.SetVibrationPermission(0);
    record.SetCarFuelDBInfos({{"Coupe", {3, 120.5f}}});
    record.SetExitDate(DateTime::FromFields({2026, 3, 1, 17, 5, 9}));
    // This date has an unspecified kind, unlike the one before it, so the round trip covers both
    // forms.
    record.SetLastGiveFreeChestDatetime(DateTime::FromFields({2026, 2, 28, 8, 0, 0}, DateTime::Kind::Unspecified));
    // The second slot is an empty date, which has to survive the export and import beside a real
    // one.
    record.SetLastGiveADSChestDatetime({DateTime::FromFields({2026, 3, 1, 9, 0, 0}), DateTime{}});
    record.SetRemoveAds(true);
    record.SetGamePlayUIProperty({{"Profile0", {{"Brake", {{10, -20, 0}, {1.5f, 1.5f, 1}, 0.5f, false}}}}});
}

TEST(RecordJson, TheWholeRecordGoesRoundByPropertyNameInDeclaredOrder) {
    FillEveryProperty();
    const Json exported = Record().Export();
    // The list is compared in order, so moving a property in the record fails the test just as
    // dropping or renaming one does.
    EXPECT_EQ(MemberNames(exported), (std::vector<std::string>{"Cash",
                                                               "Xp",
                                                               "BestScoreOneWay",
                                                               "BestScoreTwoWay",
                                                               "BestScoreTimeAttack",
                                                               "BestScoreBomb",
                                                               "BanType",
                                                               "Gold",
                                                               "TotalEarnedCash",
                                                               "TotalEarnedGold",
                                                               "IsInvitedByFriend",
                                                               "Banned",
                                                               "IsPrivacyPolicyAccepted",
                                                               "OpenCh",
                                                               "CurrentCamera",
                                                               "Cars",
                                                               "CurrentCar",
                                                               "CarCustomizationInfos",
                                                               "SocialRewards",
                                                               "QualityLevel",
                                                               "ResollutionLevel",
                                                               "MostUsedCar",
                                                               "FrameRate",
                                                               "Mute",
                                                               "MuteMusic",
                                                               "Lang",
                                                               "GasType",
                                                               "BrakeType",
                                                               "ControllerType",
                                                               "UserId",
                                                               "IdNumber",
                                                               "GooglePlayId",
                                                               "HuaweiID",
                                                               "GameCenterId",
                                                               "Username",
                                                               "DailyRewardCounter",
                                                               "RedeemedGifts",
                                                               "LocalKayitVersiyon",
                                                               "StoredCustomParams",
                                                               "VibrationPermission",
                                                               "CarFuelDBInfos",
                                                               "ExitDate",
                                                               "LastGiveFreeChestDatetime",
                                                               "LastGiveADSChestDatetime",
                                                               "RemoveAds",
                                                               "GamePlayUIProperty"}));
    EXPECT_EQ(exported["Cash"], Json(1));
    EXPECT_EQ(exported["RemoveAds"], Json(true));
    EXPECT_EQ(exported["Banned"], Json(true));
    // Dates are written as ISO 8601 text, with a trailing Z for UTC.
    EXPECT_EQ(exported["ExitDate"], Json("2026-03-01T17:05:09Z"));
    // Floats are written with the few digits that identify them: 0.2f comes out as 0.2, not as the
    // longer double nearest to it, and the whole number 1 keeps its decimal as 1.0.
    EXPECT_EQ(exported["CarCustomizationInfos"]["Coupe"]["carBodyColor"].Dump(), "[0.2,0.4,0.6,1.0,2.0]");
    EXPECT_EQ(exported["GamePlayUIProperty"]["Profile0"]["Brake"]["uiAnchoredPosition"]["y"], Json(-20));

    // The store is emptied so that the import has to bring the values back by itself. The check
    // that follows proves that the wipe changed the record; without it, an import that did nothing
    // could pass.
    ProtectedPrefs().DeleteAll();
    ASSERT_NE(Record().Export(), exported);
    ASSERT_TRUE(Record().ImportText(exported.Dump()));
    EXPECT_EQ(Record().Export(), exported);
}

TEST(RecordJson, ImportStoresOnlyThePropertiesPresentThroughTheirSetters) {
    Record().SetGold(70);
    Record().SetUserId("kept");
    // The callback holds the counter by reference. The owner is declared after the counter and is
    // therefore destroyed before it.
    int cashRaises = 0;
    Tracked owner;
    Database::CashChanged.Subscribe(&owner, [&] { ++cashRaises; });

    // Each member meets a different rule: 100 is stored as it is, an empty user id leaves the old
    // one, quality 7 is brought down to 2, the empty car name is gone from the list while Skala is
    // in it, and the unknown name is skipped without failing the import.
    ASSERT_TRUE(Record().ImportText(R"({"Cash":100,"UserId":"","QualityLevel":7,"Cars":["Jeep",""],"Unknown":1})"));
    EXPECT_EQ(Record().Cash(), 100);
    EXPECT_EQ(cashRaises, 1);
    // Gold is absent from the text, so the import must leave it alone rather than put it back to
    // its default.
    EXPECT_EQ(Record().Gold(), 70);
    EXPECT_EQ(Record().UserId(), "kept");
    EXPECT_EQ(Record().QualityLevel(), 2);
    EXPECT_EQ(Record().Cars(), (std::vector<std::string>{"Jeep", "Skala"}));
}

TEST(RecordJson, ABalanceBeyondA32BitIntegerSaturates) {
    // Both numbers are far outside the int range. Cutting 99999999999 down to its low 32 bits
    // would give 1215752191, a believable balance, so the test asks for the exact limits.
    ASSERT_TRUE(Record().ImportText(R"({"Cash":99999999999,"Gold":-99999999999})"));
    EXPECT_EQ(Record().Cash(), INT_MAX);
    EXPECT_EQ(Record().Gold(), INT_MIN);
}

// One member that cannot be read spoils the whole text: nothing is stored, no event is raised, the caller hears.
TEST(RecordJson, ImportIsAllOrNothing) {
    // The brackets nest 100000 levels deep, which a reader that calls itself for each level could
    // not survive without a depth limit. The name in the next text fills the size limit alone, so
    // the members around it push the whole over.
    const std::string deep = R"({"Cash":1,"MostUsedCar":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::string huge = R"({"Cash":1,"Username":")" + std::string(Json::kMaxTextBytes, 'x') + "\"}";
    // The first six texts are well-formed JSON with a good Cash ahead of one bad member. An import
    // that stored values while reading would already have written 100 when it reached the fault.
    // The rest fail as a whole: cut off, an array at the top, empty, too deep or too long.
    const std::string cases[] = {
        R"({"Cash":100,"Gold":"lots"})",
        R"({"Cash":100,"Cars":{"Coupe":1}})",
        R"({"Cash":100,"CarCustomizationInfos":{"Coupe":{"currentCarJant":[1]}}})",
        R"({"Cash":100,"ExitDate":"yesterday"})",
        R"({"Cash":100,"Banned":"maybe"})",
        R"({"Cash":100,"GamePlayUIProperty":{"Profile0":[]}})",
        R"({"Cash":100)",
        R"([{"Cash":100}])",
        "",
        deep,
        huge,
    };
    for (const std::string& text : cases) {
        int raises = 0;
        Tracked owner;
        Database::CashChanged.Subscribe(&owner, [&] { ++raises; });
        // The capture is made anew for each text, so the count of one log line below belongs to a
        // single import.
        test::LogCapture log;
        EXPECT_FALSE(Record().ImportText(text)) << text.substr(0, 60);
        // 25000 is what a record without stored cash reads. The key check below tells that default
        // apart from a 25000 that the import had written.
        EXPECT_EQ(Record().Cash(), 25000) << text.substr(0, 60);
        EXPECT_EQ(raises, 0);
        EXPECT_FALSE(TavrinPrefs::HasKey("Cash"));
        EXPECT_EQ(log.Count("FromJson Error: "), 1) << text.substr(0, 60);
    }
}

}  // namespace
}  // namespace dravelin
