/*
 * Checks that lists, clan details and feature switches survive the trip through the preference
 * stores. PrefsArray keeps a list as JSON text under a TavrinPrefs key, and ExternalDatabase works
 * over TavrinPrefs and PlainPrefs, so a value set through it can be checked in the store
 * underneath. The tests share one ExternalDatabase instance and expect defaults at first, so the
 * stores have to be empty when a test starts.
 */
#include "game/record/external_database.h"

#include "engine/prefs/preference_store.h"
#include "game/record/prefs_array.h"
#include "game/record/tavrin_prefs.h"
#include "support/harness.h"

namespace dravelin {
namespace {

ExternalDatabase& External() {
    return ExternalDatabase::Instance();
}

TEST(PrefsArray, KeepsArraysAsJsonTextAndReadsAnythingElseAsEmpty) {
    EXPECT_TRUE(PrefsArray::GetString("socialRewards").empty());
    PrefsArray::SetString("socialRewards", {"a", "b"});
    EXPECT_EQ(TavrinPrefs::GetString("socialRewards"), R"(["a","b"])");
    PrefsArray::SetFloat("clanColor", {0.5f, 1});
    EXPECT_EQ(PrefsArray::GetFloat("clanColor"), (std::vector<float>{0.5f, 1}));
    PrefsArray::SetInt("counts", {3});
    EXPECT_EQ(PrefsArray::GetInt("counts"), std::vector<int>{3});
    // No text, an object in place of an array, a cut-off array, and an array with one item of the
    // wrong kind. The last shows that one bad item empties the whole result instead of leaving
    // "a".
    for (const char* text : {"", "{}", "[1,", R"(["a",{}])"}) {
        TavrinPrefs::SetString("socialRewards", text);
        EXPECT_TRUE(PrefsArray::GetString("socialRewards").empty()) << text;
    }
}

TEST(ExternalDatabase, ReadsItsDefaultsFromBothStores) {
    EXPECT_EQ(External().clanRank(), -1);
    EXPECT_EQ(External().clanMaxCount(), 30);
    EXPECT_EQ(External().clanDescription(), "clan description ...");
    EXPECT_EQ(External().clanCountry(), "International");
    EXPECT_TRUE(External().clanHasPrivate());
    EXPECT_EQ(External().BanEndDate(), "0");
    EXPECT_TRUE(External().elemsToDelete().empty());

    // The two values land in different stores, and the win count goes under a key that differs
    // from its setter's name.
    External().SetWinCount(4);
    External().SetClanId("c-9");
    EXPECT_EQ(PlainPrefs().GetInt("RankedWinCount"), 4);
    EXPECT_EQ(TavrinPrefs::GetString("clanId"), "c-9");
}

TEST(ExternalDatabase, FeatureSwitchesComeFromTheServersMap) {
    EXPECT_FALSE(External().IsCarShopActive());
    EXPECT_TRUE(External().NotSaleCars().empty());
    // Switches arrive as text, "1" for on and "0" for off, and a list arrives as JSON inside that
    // text.
    External().SetInfosFromServer({{"IsCarShopActive", "1"},
                                   {"NotSaleCars", R"(["Sedan","C63"])"},
                                   {"PopupOfferSystemIsOpen", "0"},
                                   {"PopupOfferSystemPackets", "not a list"}});
    EXPECT_TRUE(External().IsCarShopActive());
    EXPECT_EQ(External().NotSaleCars(), (std::vector<std::string>{"Sedan", "C63"}));
    EXPECT_FALSE(External().PopupOfferSystemIsOpen());
    EXPECT_TRUE(External().PopupOfferSystemPackets().empty());
    TavrinPrefs::SetString("infosFromServer", "  ");
    EXPECT_TRUE(External().infosFromServer().empty());
}

TEST(ExternalDatabase, ResetClanInfosWritesTheNoClanValues) {
    // Name and rank are moved off their defaults first, or the reset would have nothing to undo.
    External().SetClanName("Wolves");
    External().SetClanRank(3);
    External().ResetClanInfos();
    EXPECT_EQ(External().clanName().Value(), "");
    EXPECT_EQ(External().clanIcon().Value(), "0");
    EXPECT_EQ(External().clanRank(), -1);
    EXPECT_FALSE(External().clanVisibility());
    EXPECT_EQ(External().clanColor(), (std::vector<float>{255, 255, 255}));
}

}  // namespace
}  // namespace dravelin
