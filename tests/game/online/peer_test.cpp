/*
 * Checks the client against a separate server process written in node, so that both ends of the
 * protocol do not come from the same code. Peer starts the process and learns its port, or gives a
 * reason to skip. The fixture then connects with the shared key and waits until the answer to the
 * greeting is accepted. Load sends a request for the record under a given username, and that name
 * selects how the peer replies. Results are read from the log, the local record and the connection
 * flags.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <filesystem>

#include "engine/scene/scene_object.h"
#include "game/account/servis_kontrol.h"
#include "game/online/data_restore.h"
#include "game/online/kq_socket_manager.h"
#include "game/online/player_manager.h"
#include "game/record/database.h"
#include "scripted_server.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

constexpr const char* kPeerKey = "peer-key-5c0d2a9e7f41b836";

// The independent server: node with the protocol's reference library, installed by ./test.
class Peer {
public:
    // Ends in one of two states: port and pid_ are set, or skip holds the reason why there is no
    // peer. SetUp looks at skip before it uses the port.
    Peer() {
        const std::string folder = SourcePath("tests/peer");
        if (std::system("command -v node >/dev/null 2>&1") != 0) {
            skip = "node is not installed, so there is no independent peer";
            return;
        }
        if (!std::filesystem::exists(folder + "/node_modules/socket.io") ||
            !std::filesystem::exists(folder + "/node_modules/jsonwebtoken")) {
            skip = "the peer's packages are not installed (./test installs them with npm)";
            return;
        }
        // With exec, node takes the place of the shell that popen starts, so no shell is left
        // between the test and the peer.
        output_ = popen(("cd '" + folder + "' && exec node peer.js " + kPeerKey).c_str(), "r");
        // Its first line that is JSON names its port; anything before it (a warning of node's) is passed over.
        char line[1024] = {};
        while (output_ && std::fgets(line, sizeof line, output_)) {
            const std::optional<Json> started = Json::TryParse(line);
            if (!started || !(*started)["port"].IsInteger() || !(*started)["pid"].IsInteger()) continue;
            port = static_cast<int>((*started)["port"].AsInteger());
            pid_ = static_cast<pid_t>((*started)["pid"].AsInteger());
            return;
        }
        skip = "the peer did not start";
    }
    ~Peer() {
        // The signal must come before pclose, which waits for the process to end and would
        // otherwise block on a running server. The check matters too: a pid of 0 would signal the
        // test's whole process group.
        if (pid_ > 0) kill(pid_, SIGTERM);
        if (output_) pclose(output_);
    }

    std::string skip;
    int port = 0;

private:
    FILE* output_ = nullptr;
    pid_t pid_ = 0;
};

struct AgainstPeer : ::testing::Test {
    void SetUp() override {
        if (!peer.skip.empty()) GTEST_SKIP() << peer.skip;
        record.SetGooglePlayId("peer-player");
        record.SetIdNumber("7");
        SceneObject& object = SceneObject::Create("Players");
        players = Ref<PlayerManager>(&object.Add<PlayerManager>());
        connection = std::make_unique<Connection>(peer.port, kPeerKey);
        ASSERT_TRUE(RunUntilSocket([] { return KQSocketManager::verified; })) << "the peer accepted our answer";
    }

    // Returns at the first new log line starting with "Response " or as soon as alreadyConnected
    // is true. A caller that loads again after a success must clear that flag first, or this
    // returns before any reply has come.
    bool Load(const std::string& name) {
        record.SetUsername(name);
        const int before = log.Count("Response ");
        players->LoadUserData();
        return RunUntilSocket([&] { return log.Count("Response ") > before || KQSocketManager::alreadyConnected; });
    }

    Peer peer;
    LogCapture log;
    Database& record = Database::Instance();
    Ref<PlayerManager> players;
    // Declared last and so destroyed first: the client is gone before the peer is stopped.
    std::unique_ptr<Connection> connection;
};

TEST_F(AgainstPeer, ANewPlayerIsCreatedAndLoadedBack) {
    ASSERT_TRUE(Load("Rin"));
    EXPECT_EQ(log.Count("Response no_user"), 1);
    ASSERT_TRUE(RunUntilSocket([&] { return log.Count("New User Created") == 1; }));
    record.SetCash(4321);
    record.Save(true);
    PlayerManager::SaveUserData();
    // The local cash is changed only after the second confirmation, so that 4321 and not 1 is the
    // amount the peer holds.
    ASSERT_TRUE(RunUntilSocket([&] { return log.Count("User Saved To Server") == 2; }));
    record.SetCash(1);
    KQSocketManager::alreadyConnected = false;
    ASSERT_TRUE(Load("Rin"));
    EXPECT_TRUE(KQSocketManager::alreadyConnected);
    EXPECT_EQ(record.Cash().Value(), 1) << "equal save numbers keep the local copy";
    // Setting the local save number to 0 makes the peer's copy the one saved more often, which
    // turns the outcome of the load before it around.
    record.SetLocalKayitVersiyon(0);
    KQSocketManager::alreadyConnected = false;
    ASSERT_TRUE(Load("Rin"));
    EXPECT_EQ(record.Cash().Value(), 4321) << "the copy saved more often comes back";
}

TEST_F(AgainstPeer, BanAndResetVerdictsClearTheRecord) {
    // An amount unlike the starter cash, so that clearing the record is visible in the check
    // below.
    record.SetCash(9999);
    ASSERT_TRUE(Load("ban"));
    EXPECT_EQ(log.Count("Response Banned"), 1);
    EXPECT_TRUE(record.Banned());
    EXPECT_EQ(record.IdNumber(), "7");
    EXPECT_EQ(record.Cash().Value(), Database::kStarterCash);

    record.SetCash(9999);
    ASSERT_TRUE(Load("reset"));
    EXPECT_EQ(log.Count("Response Reset"), 1);
    EXPECT_EQ(record.Cash().Value(), Database::kStarterCash);
}

TEST_F(AgainstPeer, TheServerCopyWinsAndLostProgressIsGivenBack) {
    record.SetLocalKayitVersiyon(1);
    ASSERT_TRUE(Load("restore"));
    EXPECT_EQ(record.Cash().Value(), 500);
    ASSERT_TRUE(DataRestore::dataToRestore);
    SceneObject::Create("Restore").Add<DataRestore>();
    // The load brought 500 from the server's copy, and the component adds the 20 that were lost.
    // It is created only after dataToRestore is known to be filled.
    ASSERT_TRUE(RunUntilSocket([&] { return record.Cash().Value() == 520; }));
    EXPECT_EQ(record.Gold().Value(), 70);
    EXPECT_EQ(record.Xp(), 30);
}

TEST_F(AgainstPeer, AnExpiredTokenIsRenewedAndTheNextRequestIsServed) {
    record.SetUsername("expire");
    players->LoadUserData();
    // The fixture leaves verified true, so its fall has to be seen first; waiting only for true
    // would succeed before the token had expired.
    ASSERT_TRUE(RunUntilSocket([] { return !KQSocketManager::verified; }));
    ASSERT_TRUE(RunUntilSocket([] { return KQSocketManager::verified; })) << "a new token came and was accepted";
    EXPECT_EQ(log.Count("Response "), 0) << "the expired request was never answered";
    // The client does not repeat the lost request by itself, so the test asks again under the same
    // name.
    ASSERT_TRUE(Load("expire"));
    EXPECT_EQ(log.Count("Response no_user"), 1);
}

}  // namespace
}  // namespace dravelin::test
