/*
 * Exercises DBManager's social rewards, its support contact and its grants of cash and gold. The
 * fixture replaces the server request with one that hands out an unanswered Promise, so a test
 * decides when and how each claim is answered. A press starts a wait of three seconds, then the
 * request goes out, and the answer changes the Database record and the buttons. The order matters:
 * `asked` has an entry for a claim only once that wait is over.
 */
#include <deque>

#include "engine/host/links.h"
#include "engine/scene/scene_object.h"
#include "game/front/db_manager.h"
#include "game/leaderboard/board_requests.h"
#include "game/record/database.h"
#include "game/record/external_database.h"
#include "support/harness.h"

namespace dravelin {
namespace {

// `status` 1 accepts the claim and 0 rejects it. `claimed` lists the keys that the server had
// already counted, which decides whether an accepted claim still pays.
GetSocialRewardsResponse Rewards(int status, std::vector<std::string> claimed) {
    GetSocialRewardsResponse reply;
    reply.Status = status;
    reply.socailRewards = std::move(claimed);
    return reply;
}

// The menu's social buttons; the server's answers wait until the test gives them.
class SocialRewards : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager gets a copy of the promise while the test keeps the other; resolving the
        // kept one delivers the answer to the manager.
        BoardRequests::getSocialRewards = [this](const Request&) {
            asked.emplace_back();
            return asked.back();
        };
        menu = &SceneObject::Create("Menu");
        manager = &menu->Add<DBManager>();
        manager->getRewardNotification = &menu->AddChild("Marker");
        for (const char* key : {"video", "photos"}) {
            SceneObject& entry = menu->AddChild(key);
            manager->socialButtons[key] = {&entry.Add<Button>(), &entry, &entry.AddChild("Dot")};
        }
        // A frame passes first so that the manager has started; RewardCheck then brings the
        // buttons in line with the record.
        test::RunFrames(1);
        manager->RewardCheck();
    }

    // Raises the click event directly, so no pointer or layout is needed.
    void Press(const std::string& key) { manager->socialButtons[key].but->onClick.Invoke(); }

    SceneObject* menu = nullptr;
    DBManager* manager = nullptr;
    // A deque keeps its earlier promises in place when another is appended, even if that happens
    // while one of them is being resolved.
    std::deque<Promise<GetSocialRewardsResponse>> asked;
};

TEST_F(SocialRewards, TheFirstPressPaysOnceAfterTheServerAgrees) {
    test::LogCapture log;
    Database& record = Database::Instance();
    const int cash = record.Cash();
    Press("video");
    Press("video");
    EXPECT_FALSE(manager->socialButtons["video"].but->interactable);
    // 2.9 s stops just short of the three-second wait and the next 0.2 s goes past it. The two
    // presses above must have made a single request by then.
    test::RunSeconds(2.9);
    EXPECT_TRUE(asked.empty()) << "the claim waits three seconds";
    test::RunSeconds(0.2);
    ASSERT_EQ(asked.size(), 1u) << "one claim a button";
    // Accepted with an empty list: the server had not counted this key, so 8000 is paid and the
    // key is recorded.
    asked[0].Resolve(Rewards(1, {}));
    EXPECT_EQ(record.Cash().Value(), cash + 8000);
    EXPECT_EQ(record.SocialRewards(), std::vector<std::string>{"video"});
    EXPECT_EQ(log.Count("SaveUserData()"), 1) << "the record is uploaded";
    EXPECT_FALSE(manager->socialButtons["video"].obj->IsActiveSelf());
    EXPECT_TRUE(manager->getRewardNotification->IsActiveSelf());

    Press("photos");
    test::RunSeconds(3.1);
    // Accepted, but the list already names the key. It is recorded so that its button goes, while
    // the cash stays where the first claim left it.
    asked[1].Resolve(Rewards(1, {"photos"}));
    EXPECT_EQ(record.Cash().Value(), cash + 8000) << "the server counted that one already: nothing more is paid";
    EXPECT_EQ(record.SocialRewards(), (std::vector<std::string>{"video", "photos"}));
    EXPECT_FALSE(manager->getRewardNotification->IsActiveSelf()) << "every button is claimed";
}

TEST_F(SocialRewards, AFailedOrRejectedClaimLetsThePlayerPressAgain) {
    manager->retryNote = &menu->AddChild("Retry");
    manager->retryNote->SetActive(false);
    const int cash = Database::Instance().Cash();
    Press("video");
    test::RunSeconds(3.1);
    // Two kinds of failure are tried: here the request itself fails, and further down an answer
    // arrives with status 0. Both must free the button, show the note and leave cash and record
    // alone.
    asked[0].Reject(std::runtime_error("Socket is not Available"));
    EXPECT_TRUE(manager->socialButtons["video"].but->interactable);
    EXPECT_TRUE(manager->retryNote->IsActiveSelf()) << "the player is told to press again";
    Press("video");
    // A new press takes the note away at once, before its own answer is known.
    EXPECT_FALSE(manager->retryNote->IsActiveSelf());
    test::RunSeconds(3.1);
    asked[1].Resolve(Rewards(0, {}));
    EXPECT_TRUE(manager->socialButtons["video"].but->interactable);
    EXPECT_TRUE(manager->retryNote->IsActiveSelf());
    EXPECT_TRUE(manager->socialButtons["video"].obj->IsActiveSelf());
    EXPECT_EQ(Database::Instance().Cash().Value(), cash);
    EXPECT_TRUE(Database::Instance().SocialRewards().empty());
}

// The buttons follow the record both ways: a key that the server's list brings hides its entry, and a record set
// back to its defaults shows every entry again.
TEST_F(SocialRewards, TheButtonsFollowTheRecordWhicheverWayItChanged) {
    Database& record = Database::Instance();
    record.SetSocialRewards({"video"});
    manager->RewardCheck();
    EXPECT_FALSE(manager->socialButtons["video"].obj->IsActiveSelf());
    EXPECT_TRUE(manager->socialButtons["photos"].obj->IsActiveSelf());
    // Emptying the list must undo the hiding as well: the entry is shown again and its button can
    // be pressed.
    record.SetSocialRewards({});
    manager->RewardCheck();
    EXPECT_TRUE(manager->socialButtons["video"].obj->IsActiveSelf());
    EXPECT_TRUE(manager->socialButtons["video"].but->interactable);
}

TEST_F(SocialRewards, ARewardConfirmedAfterTheMenuHasGoneIsStillPaid) {
    const int cash = Database::Instance().Cash();
    Press("video");
    test::RunSeconds(3.1);
    // The menu goes after the request was sent but before it is answered. Paying must therefore
    // not depend on the manager or its buttons, and from here on the test reads only the Database.
    menu->Destroy();
    test::RunFrames(1);
    asked[0].Resolve(Rewards(1, {}));
    EXPECT_EQ(Database::Instance().Cash().Value(), cash + 8000);
    EXPECT_EQ(Database::Instance().SocialRewards(), std::vector<std::string>{"video"});
}

TEST_F(SocialRewards, SupportOpensOnlyAWebLinkOrAnEscapedMailDraft) {
    std::vector<std::string> opened;
    Links::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    ExternalDatabase& external = ExternalDatabase::Instance();
    // Contacts are tried in order: a web link from the server, then the server's mail address,
    // then this local one.
    manager->supportAddress = "help@dravelin.example";
    manager->SendEmail();
    // The address carries mail parameters of its own. Escaping turns ? into %3F, = into %3D and &
    // into %26, so they stay part of the address and add no recipient or body.
    external.SetInfosFromServer({{"CurrentEmail", "desk@example.org?cc=all@example.org&body=x"}});
    manager->SendEmail();
    external.SetInfosFromServer({{"FreshDeskLink", "https://help.example.org/new?ticket=1"}});
    manager->SendEmail();
    // A link that is not a web link is passed over and a mail draft opens instead. It uses the
    // local address again, because each SetInfosFromServer call replaces the earlier values,
    // CurrentEmail included.
    external.SetInfosFromServer({{"FreshDeskLink", "file:///etc/passwd"}});
    manager->SendEmail();
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "mailto:help@dravelin.example?subject=Dravelin%20Support&body=",
                          "mailto:desk@example.org%3Fcc%3Dall@example.org%26body%3Dx?subject=Dravelin%20Support&body=",
                          "https://help.example.org/new?ticket=1",
                          "mailto:help@dravelin.example?subject=Dravelin%20Support&body=",
                      }));
}

TEST(DBManagerGrants, GiveGoldAddsTheCashAndATenthInGold) {
    SceneObject& root = SceneObject::Create("Dev");
    DBManager& manager = root.Add<DBManager>();
    Database& record = Database::Instance();
    const int cash = record.Cash(), gold = record.Gold(), version = record.LocalKayitVersiyon();
    // A tenth of 1005 is 100.5, and the half is dropped, so 100 gold is added. Cash and gold
    // together raise the record's version by one.
    manager.GiveGold(1005);
    EXPECT_EQ(record.Cash().Value(), cash + 1005);
    EXPECT_EQ(record.Gold().Value(), gold + 100);
    EXPECT_EQ(record.LocalKayitVersiyon(), version + 1);
    // The last argument is an amount to add, not a new value: 2 + 3 gives 5. A missing key counts
    // from 0.
    EXPECT_EQ(DBManager::ChangeDictionaryValue({{"a", 2}}, "a", 3), (std::map<std::string, int>{{"a", 5}}));
    EXPECT_EQ(DBManager::ChangeDictionaryValue({}, "b", 1), (std::map<std::string, int>{{"b", 1}}));
}

}  // namespace
}  // namespace dravelin
