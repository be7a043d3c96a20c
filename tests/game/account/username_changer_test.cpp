/*
 * Checks a paid name change from the request to the charge. The fixture replaces the two server
 * hooks: Ask types a name and requests it, the reply handler waits in pending, and Answer calls it
 * with the server's verdict. Name, gold, save number and uploads are compared around that moment,
 * because nothing may be charged before the server accepts.
 */
#include "game/account/username_changer.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/account/online_requests.h"
#include "game/record/database.h"
#include "support/harness.h"

namespace dravelin {
namespace {

// The message depends on both numbers together: code 2 means a taken name with status 1 but an
// unknown error with status 0.
Json Reply(int status, int code) {
    Json reply(Json::Object{});
    reply.Set("status", status);
    reply.Set("code", code);
    return reply;
}

struct NameChange : ::testing::Test {
    NameChange() {
        SceneObject& panel = SceneObject::Create("NamePanel");
        changer = &panel.Add<UsernameChanger>();
        changer->input = Ref<InputField>(&SceneObject::Create("Input").Add<InputField>());
        SceneObject& label = SceneObject::Create("Result");
        changer->result = Ref<Text>(&label.Add<Text>());
        // Hidden at first, so Shown() is true only once the changer has brought the label up.
        label.SetActive(false);
        OnlineRequests::changeUsername = [this](const std::string& name, OnlineRequests::Reply reply) {
            sent.push_back(name);
            pending = std::move(reply);
            return true;
        };
        OnlineRequests::saveUserData = [this] { ++uploads; };
        record.SetUsername("Old");
        test::RunFrames(1);
    }

    // Sets the gold on each call, so it also replaces what an earlier change left over.
    void Ask(const std::string& name, int gold) {
        record.SetGold(gold);
        changer->input->SetValue(name);
        changer->ChangeUsername();
    }
    void Answer(const Json& reply) {
        // Taken out and cleared before the call, so a request made from inside the handler would
        // keep its own reply. If nothing was asked, the assertion returns before an empty handler
        // is called.
        auto handler = std::move(pending);
        pending = nullptr;
        ASSERT_TRUE(handler);
        handler(reply);
    }
    const std::string& Result() const { return changer->result->text; }
    bool Shown() const { return changer->result->Object().IsActive(); }

    Database& record = Database::Instance();
    UsernameChanger* changer = nullptr;
    std::vector<std::string> sent;
    OnlineRequests::Reply pending;
    int uploads = 0;
};

TEST_F(NameChange, RefusedBeforeAskingTheServer) {
    // Blanks alone count as an empty name.
    Ask("   ", 500);
    EXPECT_EQ(Result(), "You can't have an empty nickname.");
    // One below the price of 200, the highest balance that is still refused.
    Ask("Racer", 199);
    EXPECT_EQ(Result(), "Not enough gold!");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(record.Gold().Value(), 199);
}

TEST_F(NameChange, AnAcceptedNameCostsTwoHundredGold) {
    const int saveNumber = record.LocalKayitVersiyon();
    // Exactly the price, the lowest balance that passes; it leaves 0.
    Ask("Racer", 200);
    ASSERT_EQ(sent, std::vector<std::string>{"Racer"});
    EXPECT_EQ(record.Gold().Value(), 200) << "nothing is taken before the server accepts";
    Answer(Reply(OnlineRequests::kSuccess, 0));
    EXPECT_EQ(record.Username(), "Racer");
    EXPECT_EQ(record.Gold().Value(), 0);
    EXPECT_EQ(record.LocalKayitVersiyon(), saveNumber + 1);
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(Result(), "Your username has been changed.");
    EXPECT_TRUE(Shown());
}

TEST_F(NameChange, TheServersRefusalsChargeNothing) {
    struct Case {
        int status, code;
        const char* message;
    };
    for (const Case& refusal :
         {Case{1, 2, "The name you specified is already being used."}, Case{0, 2, "Unknown error."},
          Case{0, 1, "Your username can't exceed 15 characters."}}) {
        // The name has sixteen characters, yet it reaches the server each time: the length limit
        // is the server's to enforce, unlike the empty name and the gold.
        Ask("SixteenLetters12", 300);
        Answer(Reply(refusal.status, refusal.code));
        EXPECT_EQ(Result(), refusal.message);
        EXPECT_TRUE(Shown());
        EXPECT_EQ(record.Gold().Value(), 300);
        EXPECT_EQ(record.Username(), "Old");
    }
    EXPECT_EQ(uploads, 0);
}

TEST_F(NameChange, OneChangeAtATimeAndTheBalanceNeverGoesBelowNothing) {
    Ask("Racer", 250);
    Ask("Rider", 250);
    EXPECT_EQ(sent, std::vector<std::string>{"Racer"}) << "a second save waits for the first answer";
    EXPECT_TRUE(changer->IsWaiting());

    // The balance was 250 when the request went out and is 120 when the answer comes. The server
    // has accepted the name, so it is kept, and the charge stops at 0 instead of reaching -80.
    record.SetGold(120);  // Spent elsewhere while the server was answering.
    Answer(Reply(OnlineRequests::kSuccess, 0));
    EXPECT_EQ(record.Username(), "Racer");
    EXPECT_EQ(record.Gold().Value(), 0);
    EXPECT_FALSE(changer->IsWaiting());

    // The answer ended the wait, so this request goes out. A total of two also shows that the one
    // refused during the wait was dropped and not queued.
    Ask("Rider", 250);
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(NameChange, ARejectedRequestLetsThePlayerTryAgain) {
    bool connected = false;
    // Notes the name before it may reject, so sent counts attempts and not accepted requests.
    OnlineRequests::changeUsername = [&](const std::string& name, OnlineRequests::Reply) {
        sent.push_back(name);
        return connected;
    };
    Ask("Racer", 250);
    EXPECT_FALSE(changer->IsWaiting());
    connected = true;
    // If the rejection had left the changer waiting, this attempt would not reach the hook and the
    // count would stay at 1.
    Ask("Racer", 250);
    EXPECT_EQ(sent.size(), 2u);
}

}  // namespace
}  // namespace dravelin
