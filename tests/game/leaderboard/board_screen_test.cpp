/*
 * Runs the leaderboard manager and its view together in a small scene and checks what the scene
 * objects then show. The fixture replaces the two request hooks with ones that queue an unanswered
 * promise, so an index into `boards` or `positions` is the order in which the screen asked. A test
 * changes mode through the manager, resolves or rejects a queued promise, and reads the pooled
 * lines, tabs and panels of the view. The countdown test at the end needs no scene and works on
 * fixed UTC dates.
 */
#include <deque>

#include "engine/core/json_record.h"
#include "engine/scene/scene_object.h"
#include "game/leaderboard/board_requests.h"
#include "game/leaderboard/leaderboard_manager.h"
#include "game/leaderboard/leaderboard_ui_controller.h"
#include "game/record/database.h"
#include "support/harness.h"

namespace dravelin {
namespace {

// A line of either list, with its texts.
void AddText(SceneObject& line, Ref<Text>& field, const char* name) {
    // Each text sits on a child of its own, so one of them, such as a winner's prize icon, can be
    // hidden while the rest of the line stays.
    field = &line.AddChild(name).Add<Text>();
}

TemplatePtr BoardLineTemplate() {
    return Template::Make("Board Line", [](SceneObject& root) {
        LeaderboardPlayer& line = root.Add<LeaderboardPlayer>();
        AddText(root, line.number, "Number");
        AddText(root, line.username, "Name");
        AddText(root, line.score, "Score");
    });
}

TemplatePtr WinnerLineTemplate() {
    return Template::Make("Winner Line", [](SceneObject& root) {
        LeaderboardWinner& line = root.Add<LeaderboardWinner>();
        AddText(root, line.rank, "Rank");
        AddText(root, line.username, "Name");
        AddText(root, line.giftCount, "Gift");
        AddText(root, line.giftIcon, "Icon");
        // The two icons differ in their letter, so a test can tell from the icon's text which one
        // was chosen.
        line.goldSprite = {"G", Color::Hex(0xFFC53D)};
        line.cashSprite = {"C", Color::Hex(0x4CD07D)};
    });
}

Json Row(int id, const char* name, int oneWay, int bomb) {
    // Doubled braces are how fmt writes a literal brace. The name goes in unescaped, so it must
    // hold no quote or backslash. Every row says "row":1, so a line number other than 1 on the
    // screen has to come from the place in the list.
    return Json::Parse(
        fmt::format(R"({{"row":1,"idnumber":"{}","username":"{}","OneWay":{},"Bomb":{}}})", id, name, oneWay, bomb));
}

// The server's answers wait until the test gives them, in any order.
class BoardScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // The hooks have to be in place before the screen is switched on, because opening it sends
        // the first requests.
        BoardRequests::getLeaderboard = [this] {
            boards.emplace_back();
            // The caller gets a copy while the queue keeps its own; both refer to one pending
            // answer, which is how resolving `boards[i]` later reaches the screen.
            return boards.back();
        };
        BoardRequests::getMyPosition = [this](const GetMyPositionRequest& request) {
            // The score type is kept beside the promise so that a test can check which mode the
            // position was asked for.
            positions.emplace_back(request.scoreType, Promise<GetMyPositionResponse>());
            return positions.back().second;
        };
        // This id number and name are the player's own: board lines are matched against the "7",
        // winners against "Me".
        Database::Instance().SetIdNumber("7");
        Database::Instance().SetUsername("Me");

        screen = &SceneObject::Create("Leaderboard");
        // The screen stays off while it is put together, so nothing opens before the references
        // below are filled in.
        screen->SetActive(false);
        view = &screen->Add<LeaderboardUIController>();
        view->grid = &screen->AddChild("Grid");
        view->winnersGrid = &screen->AddChild("Winners");
        view->boardLine = BoardLineTemplate();
        view->winnerLine = WinnerLineTemplate();
        view->waiting = &screen->AddChild("Waiting");
        view->myPosPanel = &screen->AddChild("My Position");
        AddText(*view->myPosPanel, view->myPosRow, "Row");
        AddText(*view->myPosPanel, view->myPosScore, "Score");
        AddText(*view->myPosPanel, view->myPosUsername, "Name");
        view->normalTextColor = kWhite;
        view->selectedTextColor = Color::Hex(0xF26F00);
        for (LeaderboardModeType mode : kLeaderboardModes) {
            SceneObject& tab = screen->AddChild(std::string(NameOf(mode)));
            // Only the text and the "Selected" marker of a tab are given; the first member stays
            // null, and the view has to do without it.
            view->headerModeDict[mode] = {nullptr, &tab.Add<Text>(), &tab.AddChild("Selected")};
        }
        manager = &screen->Add<LeaderboardManager>();
        // Switching the screen on, with one frame to start up, leaves one board request and one
        // position request waiting, both for the one-way mode.
        screen->SetActive(true);
        test::RunFrames(1);
    }

    // A reply whose lists are named after the mode that it answers.
    static GetLeaderboardResponse Lists(const std::string& tag, int rows = 1) {
        Json reply = Json::Parse(R"({"status":1})");
        Json::Array oneWay, bomb;
        // With tag "p" and two rows, the one-way list is p0 with 1000 and p1 with 999, and the
        // bomb list is bomb-p0 with 90 and bomb-p1 with 89. The ids start at 100 and 200, so no
        // row belongs to player "7" unless a test changes it. Zero rows give a successful reply
        // with empty lists.
        for (int i = 0; i < rows; ++i) {
            oneWay.push_back(Row(100 + i, (tag + std::to_string(i)).c_str(), 1000 - i, 0));
            bomb.push_back(Row(200 + i, ("bomb-" + tag + std::to_string(i)).c_str(), 0, 90 - i));
        }
        reply.Set("leaderboard_oneway", Json(std::move(oneWay)));
        reply.Set("leaderboard_bomb", Json(std::move(bomb)));
        // The lower-case "gold" and the second winner without a prize are both deliberate cases
        // for the winners test.
        reply.Set("last_week_bomb", Json::Parse(R"([{"username":"Me","ranking":1,"prize":{"type":"gold","value":"100"}},
                                                   {"username":"Kim","ranking":2}])"));
        return DecodeJson<GetLeaderboardResponse>(reply);
    }

    static GetMyPositionResponse Position(int pos, int points) {
        return DecodeJson<GetMyPositionResponse>(
            Json::Parse(fmt::format(R"({{"status":1,"pos":{},"points":{}}})", pos, points)));
    }

    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        // Lines that are no longer needed stay in the pool switched off, so the pool's size says
        // nothing about what is shown; only the active lines count, in pool order.
        for (const Ref<LeaderboardPlayer>& line : view->boardPool) {
            if (line->Object().IsActiveSelf()) names.push_back(line->username->text);
        }
        return names;
    }

    SceneObject* screen = nullptr;
    LeaderboardUIController* view = nullptr;
    LeaderboardManager* manager = nullptr;
    // A deque keeps references to its earlier entries valid when a new request is added at the
    // back.
    std::deque<Promise<GetLeaderboardResponse>> boards;
    std::deque<std::pair<std::string, Promise<GetMyPositionResponse>>> positions;
};

TEST_F(BoardScreen, OnlyTheLastTabPressedIsShownWhateverOrderTheRepliesComeIn) {
    ASSERT_EQ(boards.size(), 1u) << "opening asks for the one-way board";
    EXPECT_TRUE(view->waiting->IsActiveSelf());
    manager->ChageModeUIListener(LeaderboardModeType::TwoWay);
    manager->ChageModeUIListener(LeaderboardModeType::Bomb);
    // Each press sends its own pair of requests without waiting for the earlier ones, so index 0
    // is one-way, 1 is two-way and 2 is bomb.
    ASSERT_EQ(boards.size(), 3u);
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions[2].first, "Bomb");

    // The newest request is answered first, so the two stale replies arrive last and would
    // overwrite the screen if the order of arrival decided.
    boards[2].Resolve(Lists("new"));
    positions[2].second.Resolve(Position(4, 87));
    boards[0].Resolve(Lists("old"));
    boards[1].Resolve(Lists("older"));
    positions[0].second.Resolve(Position(1, 999));
    positions[1].second.Resolve(Position(2, 888));

    EXPECT_EQ(manager->currentMode, LeaderboardModeType::Bomb);
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"bomb-new0"});
    // 90 is the bomb score of the first row; its one-way score would read 1000.
    EXPECT_EQ(view->boardPool[0]->score->text, "90");
    // The stale replies carry 1 and 999, and 2 and 888, so 4 and 87 can only come from the bomb
    // request.
    EXPECT_EQ(view->myPosRow->text, "4");
    EXPECT_EQ(view->myPosScore->text, "87");
    EXPECT_EQ(view->myPosUsername->text, "Me");
    EXPECT_TRUE(view->myPosPanel->IsActiveSelf());
    EXPECT_FALSE(view->waiting->IsActiveSelf());
    EXPECT_TRUE(view->headerModeDict[LeaderboardModeType::Bomb].selected->IsActiveSelf());
    EXPECT_FALSE(view->headerModeDict[LeaderboardModeType::OneWay].selected->IsActiveSelf());
    EXPECT_EQ(view->headerModeDict[LeaderboardModeType::Bomb].txt->color, view->selectedTextColor);

    manager->ChageModeUIListener(LeaderboardModeType::Bomb);
    EXPECT_EQ(boards.size(), 3u) << "the mode already shown is not asked for again";
}

TEST_F(BoardScreen, LinesArePooledAndTheOwnEntryIsMarkedByIdNumber) {
    GetLeaderboardResponse many = Lists("p", 150);
    // The name of this row stays "p3", which is not the player's name, so only the id number can
    // mark it.
    many.leaderboardOneWay[3].idnumber = "7";
    boards[0].Resolve(many);
    EXPECT_EQ(view->boardPool.size(), 150u);
    EXPECT_EQ(ShownNames().size(), 150u);
    EXPECT_EQ(view->boardPool[3]->username->color, kBoardLineMine);
    EXPECT_EQ(view->boardPool[4]->username->color, kBoardLineNormal);
    // The last of 150 lines is numbered by its place, since its row field says 1 like the others.
    EXPECT_EQ(view->boardPool[149]->number->text, "150");

    // The `true` asks for the board again although the mode is already on show; without it no
    // second request would be waiting.
    manager->ChageMode(LeaderboardModeType::OneWay, true);
    boards[1].Resolve(Lists("q", 20));
    // Twenty rows use the first 20 lines, and the other 130 are switched off but kept for a longer
    // board.
    EXPECT_EQ(view->boardPool.size(), 150u);
    EXPECT_EQ(ShownNames().size(), 20u);
    EXPECT_EQ(view->boardPool[3]->username->color, kBoardLineNormal) << "a reused line starts uncoloured";
    EXPECT_EQ(view->boardPool[25]->username->text, "Driver");
}

TEST_F(BoardScreen, WinnersShowTheirPrizeAndTheOwnNameIsMarked) {
    manager->ChageModeUIListener(LeaderboardModeType::Bomb);
    boards[1].Resolve(Lists("w"));
    ASSERT_EQ(view->winnerboardPool.size(), 2u);
    const LeaderboardWinner& first = *view->winnerboardPool[0];
    EXPECT_EQ(first.giftCount->text, "100");
    EXPECT_EQ(first.giftIcon->text, "G") << "\"gold\" is gold, whatever its case";
    EXPECT_TRUE(first.giftIcon->Object().IsActiveSelf());
    // The winners in the reply carry no id number, so the own entry is found by the name "Me".
    EXPECT_EQ(first.username->color, kBoardLineMine);
    const LeaderboardWinner& second = *view->winnerboardPool[1];
    // A winner without a prize shows an amount of 0 and no icon, even though the line has both
    // children.
    EXPECT_EQ(second.giftCount->text, "0");
    EXPECT_FALSE(second.giftIcon->Object().IsActiveSelf());
    EXPECT_EQ(second.username->color, kBoardLineNormal);

    screen->SetActive(false);
    // `first` can still be read here because closing resets the pooled lines and does not destroy
    // them.
    EXPECT_EQ(first.username->text, LeaderboardWinner::kNoName) << "closing clears the lines";
}

TEST_F(BoardScreen, FailuresAndRepliesAfterClosingChangeNothing) {
    boards[0].Resolve(Lists("kept"));
    manager->ChageModeUIListener(LeaderboardModeType::Bomb);
    // A reply with status 0 is a refusal. The mode and the list on show remain those of the last
    // board that came, and the waiting sign goes away.
    boards[1].Resolve(DecodeJson<GetLeaderboardResponse>(Json::Parse(R"({"status":0})")));
    positions[1].second.Resolve(DecodeJson<GetMyPositionResponse>(Json::Parse(R"({"status":0})")));
    EXPECT_EQ(manager->currentMode, LeaderboardModeType::OneWay);
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"kept0"});
    EXPECT_FALSE(view->waiting->IsActiveSelf());
    EXPECT_FALSE(view->myPosPanel->IsActiveSelf());

    screen->SetActive(false);
    // Opening the screen again sends a third pair of requests, which is still unanswered when the
    // screen closes.
    screen->SetActive(true);
    ASSERT_EQ(boards.size(), 3u);
    screen->SetActive(false);
    // These replies are valid ones, so only the fact that the screen has closed can keep them from
    // being shown.
    boards[2].Resolve(Lists("late"));
    positions[2].second.Resolve(Position(9, 9));
    EXPECT_TRUE(ShownNames().empty());
    EXPECT_FALSE(view->myPosPanel->IsActiveSelf());
}

// Without an answer the screen says that the board did not come, rather than that nobody has a score; the tab of the
// mode on show is lit all the same.
TEST_F(BoardScreen, ABoardThatDidNotComeIsNotShownAsAnEmptyOne) {
    // The fixture leaves these two panels unset, so the other tests also prove that the view works
    // without them.
    view->emptyBoard = &screen->AddChild("Empty");
    view->unreachableBoard = &screen->AddChild("Unreachable");
    EXPECT_TRUE(view->headerModeDict[LeaderboardModeType::OneWay].selected->IsActiveSelf());
    // A rejected promise means that no reply came at all; the status 0 further down is a reply
    // that refuses. Both must lead to the same panel.
    boards[0].Reject(std::runtime_error("Socket is not Available"));
    EXPECT_FALSE(view->waiting->IsActiveSelf());
    EXPECT_TRUE(view->unreachableBoard->IsActiveSelf());
    EXPECT_FALSE(view->emptyBoard->IsActiveSelf());

    manager->ChageModeUIListener(LeaderboardModeType::TwoWay);
    // The reply is a success with zero rows, which is what separates an empty board from an
    // unreachable one.
    boards[1].Resolve(Lists("two", 0));
    EXPECT_FALSE(view->unreachableBoard->IsActiveSelf());
    EXPECT_TRUE(view->emptyBoard->IsActiveSelf()) << "a board with no lines is an empty one";

    // Closed and opened again, the board fails to come: the one kept from before does not make it look empty.
    screen->SetActive(false);
    screen->SetActive(true);
    boards[2].Resolve(DecodeJson<GetLeaderboardResponse>(Json::Parse(R"({"status":0})")));
    EXPECT_TRUE(view->unreachableBoard->IsActiveSelf());
    EXPECT_FALSE(view->emptyBoard->IsActiveSelf());
    // The mode chosen before closing is still the current one after reopening, so its tab is lit
    // even though its board failed.
    EXPECT_TRUE(view->headerModeDict[LeaderboardModeType::TwoWay].selected->IsActiveSelf());
}

TEST(WeeklyCountdown, CountsDownToMondayMidnightUtc) {
    struct Case {
        DateTime::Fields utc;
        WeeklyCountdown left;
    };
    // From Wednesday 13:45 it is 10 hours 15 minutes to midnight, then four whole days from
    // Thursday to Sunday, which gives 4, 10, 15, 0. At Monday 00:00:00 exactly, the count is a
    // full week and not zero.
    const Case cases[] = {
        {{2026, 3, 11, 13, 45, 0}, {4, 10, 15, 0}},   // A Wednesday.
        {{2026, 3, 15, 23, 59, 59}, {0, 0, 0, 1}},    // Sunday's last second.
        {{2026, 3, 16, 0, 0, 0}, {7, 0, 0, 0}},       // Monday, just turned over.
        {{2026, 3, 14, 22, 30, 15}, {1, 1, 29, 45}},  // A Saturday.
    };
    for (const Case& c : cases) {
        const WeeklyCountdown left = WeeklyCountdown::At(DateTime::FromFields(c.utc));
        // Comparing the four fields as one tuple makes a single failure show the whole countdown,
        // with the date it was taken from.
        EXPECT_EQ(std::tie(left.days, left.hours, left.minutes, left.seconds),
                  std::tie(c.left.days, c.left.hours, c.left.minutes, c.left.seconds))
            << DateTime::FromFields(c.utc).ToString();
    }
}

}  // namespace
}  // namespace dravelin
