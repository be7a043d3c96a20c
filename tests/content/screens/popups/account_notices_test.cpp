/*
 * Feeds parsed server replies to PlayerManager::HandleUserData, then checks which account notice
 * is on screen and, for the ban and the reset, that its button closes it. The fixture builds the
 * notices around one PlayerManager, and the tests pass that same object to the handler.
 */
#include "content/screens/popups/account_notices.h"

#include "engine/core/json.h"
#include "engine/ui/ui_screen.h"
#include "game/online/api.h"
#include "game/record/database.h"
#include "support/harness.h"
#include "support/screen_taps.h"

namespace dravelin::test {
namespace {

// The result is dereferenced unchecked, so the JSON must be something ReadReply accepts as a
// GET_USER reply.
GetDataResponse Reply(const char* json) {
    return *API::ReadReply<GetDataResponse>("GET_USER", Json::Parse(json));
}

struct AccountNotices : ::testing::Test {
    AccountNotices() {
        UiScreen::SetSize({1280, 720});
        screens::MakeAccountNotices(SceneObject::Create("Account Notices"), players);
        RunFrames(1);
    }

    // Member initialisers run before the constructor's body, so players already exists when
    // MakeAccountNotices receives it.
    PlayerManager& players = SceneObject::Create("Online Services").Add<PlayerManager>();
};

TEST_F(AccountNotices, TheServersVerdictsAreToldToThePlayerAndClosedByTheirButton) {
    PlayerManager::HandleUserData(Reply(R"({"status":0,"code":2,"description":"banned"})"), &players);
    RunFrames(2);
    EXPECT_TRUE(Shown("ACCOUNT BANNED"));
    Press("Notice OK", 2);
    EXPECT_FALSE(Shown("ACCOUNT BANNED"));

    PlayerManager::HandleUserData(Reply(R"({"status":0,"code":9,"description":"RESET USER"})"), &players);
    RunFrames(2);
    EXPECT_TRUE(Shown("PROGRESS RESET"));
    Press("Notice OK", 2);
    EXPECT_FALSE(Shown("PROGRESS RESET"));
}

TEST_F(AccountNotices, ATimedBanTellsWhenItEnds) {
    PlayerManager::HandleUserData(
        Reply(R"({"status":1,"ban_type":1,"ban_end_date":"2027-01-04T12:00:00Z","save_number":0,"game_data":"{}"})"),
        &players);
    RunFrames(2);
    EXPECT_TRUE(Shown("THE BAN ENDS"));
    // The expected text goes through the local time zone too, so the check does not depend on
    // where the test runs.
    EXPECT_TRUE(Shown(DateTime::Parse("2027-01-04T12:00:00Z")->ToLocal().ToString()));
}

}  // namespace
}  // namespace dravelin::test
