/*
 * Drives PlayerManager's handling of load replies, and the uploads that follow, against a scripted
 * socket server, checking which copy of the player's record survives. Tests hand a parsed reply
 * straight to HandleUserData instead of requesting one, then run frames until the server has
 * counted the expected SET_USER events and no request is pending. SaveUserData is refused until a
 * reply has been handled, so some tests feed in a no_user reply first, which itself causes the
 * first upload.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "game/account/online_requests.h"
#include "game/account/servis_kontrol.h"
#include "game/online/api.h"
#include "game/online/data_restore.h"
#include "game/online/kq_socket_manager.h"
#include "game/online/player_manager.h"
#include "game/record/database.h"
#include "game/record/external_database.h"
#include "game/record/record_hooks.h"
#include "scripted_server.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

// The result is dereferenced unchecked, so json must be a reply that ReadReply accepts, even where
// its game_data is meant to be unreadable.
GetDataResponse Reply(const std::string& json) {
    return *API::ReadReply<GetDataResponse>("GET_USER", Json::Parse(json));
}

// game_data is itself JSON text inside the reply, hence the Dump of the inner object. The save
// number goes in twice: ServerCopy(8, 900) has save_number 8 outside and LocalKayitVersiyon 8
// beside Cash 900 inside.
std::string ServerCopy(int saveNumber, int cash) {
    Json copy(Json::Object{});
    copy.Set("Cash", cash);
    copy.Set("LocalKayitVersiyon", saveNumber);
    Json reply = Json::Parse(R"({"status":1,"description":""})");
    reply.Set("save_number", saveNumber);
    reply.Set("game_data", copy.Dump());
    return reply.Dump();
}

struct Sync : ::testing::Test {
    Sync() {
        record.SetGooglePlayId("player-7");
        record.SetIdNumber("1042");
        connection = std::make_unique<Connection>(server.Port());
        EXPECT_TRUE(RunUntilSocket([] { return KQSocketManager::verified; }));
        // Static, so they outlive a fixture. With ServerDataParsed false, each test starts as if
        // no load reply had come yet.
        Database::ServerDataParsed = false;
        PlayerManager::savedInThisSession = false;
    }

    void SetLocal(int saveNumber, int cash) {
        record.SetLocalKayitVersiyon(saveNumber);
        record.SetCash(cash);
    }

    int Uploads() { return server.Count("SET_USER"); }
    // count is the total since the fixture was made, not an increment. The second wait matters
    // because the server counts an upload before the client has dealt with the answer.
    bool AwaitUploads(int count) {
        return RunUntilSocket([&] { return Uploads() == count; }) &&
               RunUntilSocket([] { return API::PendingCount() == 0; });
    }

    Database& record = Database::Instance();
    ScriptedServer server;
    // Declared after server and so destroyed before it; made only in the constructor body, once
    // the ids are on the record.
    std::unique_ptr<Connection> connection;
};

// A higher server number wins and a tie goes to the local copy. Two cases override the numbers: a
// server number of 0 wins even against 40, and a new-account login takes the server's 3 over the
// local 7.
TEST_F(Sync, TheCopySavedMoreOftenWinsAndANeverNumberedOneAlways) {
    const struct {
        int server, local;
        bool newAccount;
        bool serverWins;
    } cases[] = {
        {8, 7, false, true}, {7, 7, false, false}, {6, 7, false, false}, {0, 40, false, true}, {3, 7, true, true},
    };
    for (const auto& tested : cases) {
        SCOPED_TRACE(testing::Message() << tested.server << " against " << tested.local);
        SetLocal(tested.local, 100);
        ServisKontrol::newAccountLogin = tested.newAccount;
        PlayerManager::HandleUserData(Reply(ServerCopy(tested.server, 900)), nullptr);
        EXPECT_EQ(record.Cash().Value(), tested.serverWins ? 900 : 100);
        // Whichever copy wins, its number goes up by one: 8 against 7 leaves 9, 7 against 7 leaves
        // 8, and 0 against 40 leaves 1.
        EXPECT_EQ(record.LocalKayitVersiyon(), tested.serverWins ? tested.server + 1 : tested.local + 1);
        EXPECT_FALSE(ServisKontrol::newAccountLogin);
        EXPECT_TRUE(Database::ServerDataParsed);
        EXPECT_TRUE(PlayerManager::savedInThisSession.Value());
        EXPECT_TRUE(KQSocketManager::alreadyConnected);
    }
    EXPECT_EQ(server.Count("DATA_BACKUP"), 0);
}

TEST_F(Sync, AServerCopyThatCannotBeReadKeepsTheLocalRecordAndOvertakesTheServer) {
    // Each entry is a JSON string literal, quotes included, pasted into the reply as it stands.
    // The reply itself therefore parses and only the text inside is bad: an array, a field of the
    // wrong type, and no JSON at all.
    const char* copies[] = {R"("[1,2]")", R"("{\"Cash\":\"lots\",\"Gold\":7}")", R"("not json")"};
    int uploads = 0;
    for (const char* copy : copies) {
        SCOPED_TRACE(copy);
        // With 3 against the server's 9 the server would win by number, so only the unreadable
        // copy can be what keeps the local record.
        SetLocal(3, 100);
        record.SetGold(60);
        PlayerManager::HandleUserData(Reply(std::string(R"({"status":1,"save_number":9,"game_data":)") + copy + "}"),
                                      nullptr);
        EXPECT_EQ(record.Cash().Value(), 100);
        EXPECT_EQ(record.Gold().Value(), 60) << "nothing of an unreadable copy is taken";
        EXPECT_EQ(record.LocalKayitVersiyon(), 9 + PlayerManager::kUnreadableServerCopyLead);
        ASSERT_TRUE(AwaitUploads(++uploads));
        EXPECT_EQ(server.Last("SET_USER")["save_number"], Json(14));
    }
}

TEST_F(Sync, AnUploadAnsweredWithAnotherCopyTakesItOnlyWhenItCanBeRead) {
    // Lifts the refusal of SaveUserData and causes upload 1, which still gets the default success
    // because SET_USER is scripted only afterwards.
    PlayerManager::HandleUserData(Reply(R"({"status":2,"description":"no_user"})"), nullptr);
    ASSERT_TRUE(AwaitUploads(1));
    server.answers["SET_USER"] = [](const Json&) {
        return Json::Parse(R"({"status":1,"description":"found","game_data":"{\"Cash\":\"lots\"}"})");
    };
    SetLocal(4, 100);
    PlayerManager::SaveUserData();
    ASSERT_TRUE(AwaitUploads(2));
    EXPECT_EQ(record.Cash().Value(), 100);
    EXPECT_EQ(record.LocalKayitVersiyon(), 4) << "an unreadable copy changes nothing";

    server.answers["SET_USER"] = [](const Json&) {
        return Json::Parse(
            R"({"status":1,"description":"found","game_data":"{\"Cash\":777,\"LocalKayitVersiyon\":20}"})");
    };
    PlayerManager::SaveUserData();
    ASSERT_TRUE(AwaitUploads(3));
    EXPECT_EQ(record.Cash().Value(), 777);
    // The copy carries 20, and taking it adds one, as a load does.
    EXPECT_EQ(record.LocalKayitVersiyon(), 21);

    server.answers["SET_USER"] = [](const Json&) { return Json::Parse(R"({"status":0,"description":"full"})"); };
    PlayerManager::SaveUserData();
    ASSERT_TRUE(AwaitUploads(4));
    EXPECT_EQ(record.LocalKayitVersiyon(), 22) << "a failed upload lets the local copy win next time";
}

TEST_F(Sync, UploadsWaitForTheServerCopyAndANewAccountStartsTheServerOne) {
    LogCapture log;
    PlayerManager::SaveUserData();
    EXPECT_EQ(log.Count("SaveUserData() ServerDataParsed false"), 1);
    ServisKontrol::newAccountLogin = true;
    int received = 0;
    OnlineRequests::userDataReceived.Subscribe([&] { ++received; });
    server.answers["SET_USER"] = [](const Json&) { return Json::Parse(R"({"status":1,"description":"new_user"})"); };
    PlayerManager::HandleUserData(Reply(R"({"status":2,"description":"no_user"})"), nullptr);
    EXPECT_FALSE(ServisKontrol::newAccountLogin) << "there is no server copy to take over";
    ASSERT_TRUE(AwaitUploads(1));
    EXPECT_EQ(received, 1);

    // The status alone does not tell the replies apart: no_user with status 0 leads to an upload
    // in other tests, while busy with the same status is logged as a failed receive.
    PlayerManager::HandleUserData(Reply(R"({"status":0,"description":"busy"})"), nullptr);
    EXPECT_EQ(log.Count("Response UserDataReceiveFailed"), 1);
}

TEST_F(Sync, TheServersNameForThePlayerStandsOverTheRecordsAndReachesTheRealtimeService) {
    std::string nickname;
    OnlineRequests::setRealtimeNickname = [&](const std::string& name) { nickname = name; };
    record.SetUsername("root");
    // A new account whose login name another player holds already.
    PlayerManager::HandleUserData(Reply(R"({"status":0,"description":"no_user","username":"Driver1042"})"), nullptr);
    EXPECT_EQ(record.Username(), "Driver1042");
    EXPECT_EQ(nickname, "Driver1042");
    ASSERT_TRUE(AwaitUploads(1));
    EXPECT_EQ(server.Last("SET_USER")["username"], Json("Driver1042"));

    // A copy uploaded before a rename wins the arbitration: its old name must not come back with it.
    SetLocal(2, 100);
    // Number 9 beats the local 2, so the copy is taken, and the name outside game_data must
    // replace the one inside it.
    Json reply = Json::Parse(R"({"status":1,"description":"","save_number":9,"username":"Kite"})");
    reply.Set("game_data", R"({"Cash":900,"LocalKayitVersiyon":9,"Username":"root"})");
    PlayerManager::HandleUserData(Reply(reply.Dump()), nullptr);
    EXPECT_EQ(record.Cash().Value(), 900);
    EXPECT_EQ(record.Username(), "Kite");
    EXPECT_EQ(nickname, "Kite");
}

TEST_F(Sync, ARewardPaidBeforeTheServerCopyCameIsKeptAndReportedAtOnce) {
    record.SetSocialRewards({"channel"});
    PlayerManager::SaveUserData();
    EXPECT_EQ(Uploads(), 0) << "refused: the server's copy has not been dealt with yet";
    SetLocal(7, 100);
    // The server's list travels beside game_data, and its save number 5 loses to the local 7, so
    // the lists are merged in a load that keeps the local copy.
    const auto load = [](const char* serverList) {
        Json reply = Json::Parse(R"({"status":1,"description":"","save_number":5,"game_data":"{}"})");
        reply.Set("social_rewards", Json::Parse(serverList));
        return Reply(reply.Dump());
    };
    PlayerManager::HandleUserData(load(R"(["video"])"), nullptr);
    EXPECT_EQ(record.SocialRewards(), (std::vector<std::string>{"video", "channel"})) << "paid here, so claimed";
    ASSERT_TRUE(AwaitUploads(1)) << "the local copy won, and the server must hear of the claim now";
    EXPECT_EQ(Json::Parse(server.Last("SET_USER")["game_data"].AsText())["SocialRewards"],
              Json::Parse(R"(["video","channel"])"));

    // Once the server knows every claim, a load that the local copy wins uploads nothing more.
    PlayerManager::HandleUserData(load(R"(["video","channel"])"), nullptr);
    // There is no event to wait for when nothing should be sent, so a fixed number of frames runs
    // instead.
    RunFrames(10);
    EXPECT_EQ(Uploads(), 1);
}

// The offer in dataToRestore is taken out while a request is out and put back on refusal, unless
// the server has set it anew meanwhile. That is what stops two menus from claiming it twice.
TEST_F(Sync, LostProgressIsGivenBackOnceHoweverManyMenusStart) {
    PlayerManager::HandleUserData(Reply(R"({"status":0,"description":"no_user"})"), nullptr);
    ASSERT_TRUE(AwaitUploads(1));
    const int cash = record.Cash();
    server.answers["DATA_RESTORE"] = [](const Json&) { return Json::Parse(R"({"status":0})"); };
    DataRestore::dataToRestore = DataToRestore{.cash = 500};
    SceneObject::Create("Menu").Add<DataRestore>();
    ASSERT_TRUE(RunUntilSocket([&] { return server.Count("DATA_RESTORE") == 1 && API::PendingCount() == 0; }));
    EXPECT_EQ(record.Cash().Value(), cash) << "refused: kept for the next menu";
    ASSERT_TRUE(DataRestore::dataToRestore);

    // A load reply that comes while a request is out has the last word, even when the request is then refused.
    SceneObject::Create("Menu Again").Add<DataRestore>();
    // One frame lets the component start and ask; the withdrawal below must land before the
    // refusal is dealt with.
    RunFrames(1);
    ASSERT_FALSE(DataRestore::dataToRestore) << "taken out while asked for";
    DataRestore::SetFromServer(std::nullopt);
    ASSERT_TRUE(RunUntilSocket([&] { return server.Count("DATA_RESTORE") == 2 && API::PendingCount() == 0; }));
    EXPECT_FALSE(DataRestore::dataToRestore) << "withdrawn by the server";
    DataRestore::SetFromServer(DataToRestore{.cash = 500});

    server.answers["DATA_RESTORE"] = [](const Json&) { return Json::Parse(R"({"status":1})"); };
    SceneObject::Create("Next Menu").Add<DataRestore>();
    SceneObject::Create("Another Menu").Add<DataRestore>();
    // Upload 2 follows the granted restore. The three requests counted below are two refused and
    // one granted, as only one of these two menus finds the offer.
    ASSERT_TRUE(RunUntilSocket([&] { return API::PendingCount() == 0 && Uploads() == 2; }));
    EXPECT_EQ(server.Count("DATA_RESTORE"), 3);
    EXPECT_EQ(record.Cash().Value(), cash + 500);
    SceneObject::Create("Later Menu").Add<DataRestore>();
    RunFrames(10);
    EXPECT_EQ(server.Count("DATA_RESTORE"), 3);
    EXPECT_EQ(record.Cash().Value(), cash + 500);
}

TEST_F(Sync, ABanKeepsOnlyTheIdNumberAndALargeSaveNumberIsBackedUp) {
    PlainPrefs().SetString("Username", "Rin");
    SetLocal(60, 5000);
    PlayerManager::HandleUserData(Reply(R"({"status":0,"code":2,"description":"banned"})"), nullptr);
    EXPECT_TRUE(record.Banned());
    EXPECT_EQ(record.IdNumber(), "1042");
    EXPECT_EQ(record.Cash().Value(), Database::kStarterCash);
    EXPECT_FALSE(PlainPrefs().HasKey("Username"));

    // The server's copy wins, and the number it leaves behind decides.
    SetLocal(10, 100);
    // 49 beats the local 10 and leaves 50. The later load, 60 against 50, leaves 61, which is
    // above the line and triggers the backup.
    PlayerManager::HandleUserData(Reply(ServerCopy(49, 900)), nullptr);
    EXPECT_EQ(record.LocalKayitVersiyon(), 50);
    RunSocketSeconds(0.2);
    EXPECT_EQ(server.Count("DATA_BACKUP"), 0) << "50 is not above the line";
    PlayerManager::HandleUserData(Reply(ServerCopy(60, 900)), nullptr);
    ASSERT_TRUE(RunUntilSocket([&] { return server.Count("DATA_BACKUP") == 1; }));
}

TEST_F(Sync, APauseUploadsOnlyMoreThanTenSecondsAfterTheLastUpload) {
    // Needed so that a missing upload below is due to the ten seconds and not to the refusal
    // before any load reply.
    PlayerManager::HandleUserData(Reply(R"({"status":2,"description":"no_user"})"), nullptr);
    ASSERT_TRUE(AwaitUploads(1));
    SceneObject::Create("Players").Add<PlayerManager>();
    RecordHooks::appStarted = true;
    PlayerManager::LastUserSavedTime = Clock::UtcNow().AddSeconds(-10);
    FrameLoop::NotifyPause(true);
    RunSocketSeconds(0.2);
    EXPECT_EQ(Uploads(), 1);
    PlayerManager::LastUserSavedTime = Clock::UtcNow().AddSeconds(-11);
    FrameLoop::NotifyPause(true);
    EXPECT_TRUE(AwaitUploads(2));
    FrameLoop::NotifyPause(false);
    RunSocketSeconds(0.2);
    EXPECT_EQ(Uploads(), 2) << "resuming uploads nothing";
}

TEST_F(Sync, OnlyAKnownBanEndIsKept) {
    ExternalDatabase& external = ExternalDatabase::Instance();
    const std::string before = external.BanEndDate();
    // A date with ban type -1 and a ban type without a date each leave the stored end as it was.
    const char* kept[] = {R"({"status":1,"ban_type":-1,"ban_end_date":"2031-01-01T00:00:00Z"})",
                          R"({"status":1,"ban_type":1})"};
    for (const char* reply : kept) {
        PlayerManager::HandleUserData(Reply(reply), nullptr);
        EXPECT_EQ(external.BanEndDate(), before) << reply;
    }
    PlayerManager::HandleUserData(Reply(R"({"status":1,"ban_type":1,"ban_end_date":"2031-01-01T00:00:00Z"})"), nullptr);
    // The date arrives in UTC and is stored as local text; converting here too lets the test hold
    // in any time zone.
    EXPECT_EQ(external.BanEndDate(), DateTime::FromFields({.year = 2031}).ToLocal().ToString());
    EXPECT_EQ(Database::Instance().BanType(), 1);
}

}  // namespace
}  // namespace dravelin::test
