/*
 * Checks the label that counts towards a changed gold or cash balance instead of jumping to it. A
 * test sets the balance in the Database, makes a label and changes the balance again; the label
 * learns of it from the record and moves as simulated time passes. Most cases disturb a count
 * already under way and require it to end on the latest balance exactly.
 */
#include "engine/scene/scene_object.h"
#include "game/front/gold_currency_handler.h"
#include "game/record/database.h"
#include "support/harness.h"

namespace dravelin {
namespace {

std::string ReplaceCommas(std::string text) {
    // std::stoi stops at the first comma, so "74,000" would be read as 74.
    std::erase(text, ',');
    return text;
}

Text& Label(CurrencyType type) {
    SceneObject& object = SceneObject::Create("Balance");
    // Inactive until the currency type is set, so the label does not come to life with the wrong
    // balance. The frame at the end lets it show the balance, which the caller must have set
    // already.
    object.SetActive(false);
    Text& text = object.Add<Text>();
    object.Add<GoldCurrencyHandler>().curencyType = type;
    object.SetActive(true);
    test::RunFrames(1);
    return text;
}

TEST(BalanceLabel, CountsToANewBalanceInAboutASecondAndAHalf) {
    Database::Instance().SetCash(25000);
    Text& label = Label(CurrencyType::cash);
    EXPECT_EQ(label.text, "25,000");
    Database::Instance().SetCash(125000);
    test::RunSeconds(0.7);
    const int shown = std::stoi(ReplaceCommas(label.text));
    // At 0.7 s the count has covered about 49,000 of the 100,000 to go, a little under half.
    EXPECT_NEAR(shown, 74000, 2500);
    test::RunSeconds(0.8);
    EXPECT_EQ(label.text, "125,000");
}

TEST(BalanceLabel, QuickChangesEndOnTheLatestBalance) {
    Database::Instance().SetCash(25000);
    Text& label = Label(CurrencyType::cash);
    Database::Instance().SetCash(30000);
    test::RunSeconds(0.3);
    // The count towards 30,000 is still running here. It must give way, or it could later
    // overwrite the new goal.
    Database::Instance().SetCash(20000);
    test::RunSeconds(3);
    EXPECT_EQ(label.text, "20,000");
}

TEST(BalanceLabel, AGoldLabelFollowsGoldAlone) {
    Database::Instance().SetGold(5);
    Text& label = Label(CurrencyType::gold);
    // Gold below ten is padded to two digits.
    EXPECT_EQ(label.text, "05");
    Database::Instance().SetCash(999);
    test::RunSeconds(2);
    EXPECT_EQ(label.text, "05");
}

// Changes that overlap, up and down, small beside a balance near the top of the range, still end on it exactly.
TEST(BalanceLabel, OverlappingChangesOfAHugeBalanceEndExactly) {
    Database& record = Database::Instance();
    record.SetCash(2'000'000'000);
    Text& label = Label(CurrencyType::cash);
    EXPECT_EQ(label.text, "2,000,000,000");
    // The changes add up to 129 and come four frames apart, far faster than a count lasts. At two
    // thousand million a 32-bit float moves in steps of 128, so a count held in one could not stop
    // on this number.
    for (const int change : {7, -3, 1'000'000, -999'999, 123, 1}) {
        record.AddCash(change);
        test::RunFrames(4);
    }
    EXPECT_TRUE(test::RunUntil([&] { return label.text == "2,000,000,129"; }, 5)) << label.text;
    // Stays on the number: no earlier count may still be running and move the text afterwards.
    test::RunSeconds(2);
    EXPECT_EQ(label.text, "2,000,000,129");
}

TEST(BalanceLabel, AChangeBackToTheShownNumberMidCountStillEndsOnIt) {
    Database& record = Database::Instance();
    record.SetGold(1000);
    Text& label = Label(CurrencyType::gold);
    record.SetGold(5000);
    test::RunSeconds(0.5);
    // The goal equals the number the count set out from while the label shows something in
    // between, so the label must not take this for no change.
    record.SetGold(1000);
    test::RunFrames(1);
    record.SetGold(3);
    test::RunSeconds(3);
    EXPECT_EQ(label.text, "03");
}

// The developer's steps move both balances; a step down stops at nothing rather than leave a debt.
TEST(BalanceLabel, TheDevelopersStepsNeverTakeABalanceBelowNothing) {
    Database& record = Database::Instance();
    record.SetCash(1000);
    record.SetGold(3);
    SceneObject& object = SceneObject::Create("Balance");
    GoldCurrencyHandler& label = object.Add<GoldCurrencyHandler>();
    // Cash loses 100. Gold has only 3, less than the step, and stops at 0.
    label.TestDecrease();
    EXPECT_EQ(record.Cash().Value(), 900);
    EXPECT_EQ(record.Gold().Value(), 0);
    label.TestIncrease();
    EXPECT_EQ(record.Cash().Value(), 100900);
    EXPECT_EQ(record.Gold().Value(), 5000);
}

}  // namespace
}  // namespace dravelin
