/*
 * Checks the weekly score boards, from the rule that dates a week to the prizes that follow it.
 * The long test is one story told in order: three players score, the clock leaps to Monday, the
 * leaders claim prizes, and another week clears what is left. Later steps depend on the scores and
 * claims of earlier ones, so they cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "player.h"
#include "server/weekly_board.h"

namespace dravelin::test {
namespace {

TEST(Boards, WeeksTurnOverOnMondayAtMidnightUtc) {
    struct Case {
        DateTime::Fields when;
        const char* week;
    };
    // A week is named by its Monday. 8 March 2026 is a Sunday and still belongs to 2 March; one
    // second later the week of 9 March begins. The last case shows a week that spans the new year
    // keeping its December date.
    const Case cases[] = {
        {{2026, 3, 8, 23, 59, 59}, "2026-03-02"},
        {{2026, 3, 9, 0, 0, 0}, "2026-03-09"},
        {{2026, 3, 11, 13, 45, 0}, "2026-03-09"},
        {{2027, 1, 1, 0, 0, 0}, "2026-12-28"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        EXPECT_EQ(WeekOf(DateTime::FromFields(c.when)), c.week);
    }
    EXPECT_EQ(WeekBefore(DateTime::FromFields({2026, 3, 9, 0, 0, 0})), "2026-03-02");
}

// A leap of the clock outlasts every heartbeat: the players come back as the game would, and verify again.
void Leap(double seconds, const std::vector<std::unique_ptr<Player>>& players) {
    Clock::Advance(seconds);
    // Builds a condition for Await. The flag is captured by value because the parameter is gone by
    // the time the condition runs.
    auto all = [&](bool verified) {
        return [&, verified] {
            return std::all_of(players.begin(), players.end(), [&](const auto& p) { return p->verified == verified; });
        };
    };
    // Waiting for the loss first is essential: the flags are still true from before the leap, so
    // the second wait alone could pass at once.
    ASSERT_TRUE(Await(all(false)));
    ASSERT_TRUE(Await(all(true)));
}

Json Score(const char* mode, int score) {
    Json fields(Json::Object{});
    fields.Set("score_type", mode);
    fields.Set("score", score);
    return fields;
}

// The member differs by event: GET_MY_POS reads score_type, CLAIM_REWARD reads leaderboard_type.
Json Mode(const char* member, const char* mode) {
    Json fields(Json::Object{});
    fields.Set(member, mode);
    return fields;
}

TEST(Boards, TheWeeksTopTenAreGivenPrizesThatCanBeClaimedOnce) {
    ServerUnderTest local;
    std::vector<std::unique_ptr<Player>> players;
    for (const char* name : {"play-a", "play-b", "play-c"}) {
        players.push_back(local.NewPlayer(name));
        ASSERT_TRUE(players.back()->Join());
        players.back()->Ask("GET_USER");
        players.back()->Ask("SET_USER", Json::Parse(R"({"game_data":"{}","save_number":1})"));
    }
    Player& a = *players[0];
    Player& b = *players[1];
    Player& c = *players[2];

    EXPECT_EQ((*a.Ask("UPDATE_BEST_SCORE", Score("OneWay", 500)))["status"], Json(1));
    b.Ask("UPDATE_BEST_SCORE", Score("OneWay", 900));
    // Separates the two scores of 900 in time. The tie goes to the earlier one, so b ranks above
    // c; the Bomb score of 70 in the first row below identifies b.
    Pass(1);
    c.Ask("UPDATE_BEST_SCORE", Score("OneWay", 900));
    a.Ask("UPDATE_BEST_SCORE", Score("OneWay", 300));
    b.Ask("UPDATE_BEST_SCORE", Score("Bomb", 70));
    // An unknown mode and a negative score are both refused with status 0.
    EXPECT_EQ((*a.Ask("UPDATE_BEST_SCORE", Score("Drifting", 5)))["status"], Json(0));
    EXPECT_EQ((*a.Ask("UPDATE_BEST_SCORE", Score("OneWay", -5)))["status"], Json(0));

    const Json board = *a.Ask("LEADERBOARD", Json());
    const Json::Array& oneWay = board["leaderboard_oneway"].AsArray();
    ASSERT_EQ(oneWay.size(), 3u);
    EXPECT_EQ(oneWay[0]["OneWay"], Json(900));
    EXPECT_EQ(oneWay[0]["Bomb"], Json(70)) << "each row carries all four scores";
    // Rows count from one, so index 1 holds row 2.
    EXPECT_EQ(oneWay[1]["row"], Json(2));
    EXPECT_EQ(oneWay[2]["OneWay"], Json(500)) << "a lower score does not replace a higher one";
    EXPECT_EQ(board["last_week_oneway"], Json(Json::Array{}));
    const Json position = *a.Ask("GET_MY_POS", Mode("score_type", "OneWay"));
    // Third, behind the two scores of 900, and still with 500 points after the later 300.
    EXPECT_EQ(position["pos"], Json(3));
    EXPECT_EQ(position["points"], Json(500));
    // Without a score in a mode there is no position, and the reply is status 0.
    EXPECT_EQ((*a.Ask("GET_MY_POS", Mode("score_type", "TwoWay")))["status"], Json(0));

    // Monday 00:00 UTC: the boards start empty and last week's leaders have prizes waiting.
    const DateTime monday = DateTime::FromFields({2026, 3, 9, 0, 0, 0});
    // The leap is the distance from the engine's clock to the boundary, so the scores above fall
    // in the week that has just ended.
    Leap(monday.SecondsSince(Clock::UtcNow()), players);
    const Json turned = *a.Ask("LEADERBOARD", Json());
    EXPECT_EQ(turned["leaderboard_oneway"], Json(Json::Array{}));
    const Json::Array& winners = turned["last_week_oneway"].AsArray();
    ASSERT_EQ(winners.size(), 3u);
    EXPECT_EQ(winners[0]["ranking"], Json(1));
    EXPECT_EQ(winners[0]["prize"]["type"], Json("Gold"));

    const Json gifts = (*b.Ask("GET_USER"))["gift"];
    ASSERT_EQ(gifts.AsArray().size(), 2u) << "first on OneWay, first on Bomb";
    EXPECT_EQ(gifts.AsArray()[0]["mood"], Json("OneWay"));
    EXPECT_EQ(gifts.AsArray()[0]["ranking"], Json(1));
    // The gift must be worth what the public list of winners promises.
    EXPECT_EQ(gifts.AsArray()[0]["value"], winners[0]["prize"]["value"]);

    EXPECT_EQ((*b.Ask("CLAIM_REWARD", Mode("leaderboard_type", "OneWay")))["status"], Json(1));
    EXPECT_EQ((*b.Ask("CLAIM_REWARD", Mode("leaderboard_type", "OneWay")))["status"], Json(0)) << "once";
    // Nobody scored on TwoWay, so there is nothing to claim.
    EXPECT_EQ((*b.Ask("CLAIM_REWARD", Mode("leaderboard_type", "TwoWay")))["status"], Json(0));
    // The claimed OneWay prize has left the list and the Bomb prize remains.
    EXPECT_EQ((*b.Ask("GET_USER"))["gift"].AsArray().size(), 1u);
    // Claims are kept per player: b's claim on this board does not use up c's second prize.
    EXPECT_EQ((*c.Ask("CLAIM_REWARD", Mode("leaderboard_type", "OneWay")))["status"], Json(1));

    // A whole week on, b's Bomb prize is gone although it was never claimed.
    Leap(7 * 24 * 3600, players);
    EXPECT_EQ((*b.Ask("GET_USER"))["gift"], Json(Json::Array{})) << "prizes belong to the week just past";
}

}  // namespace
}  // namespace dravelin::test
