/*
 * Checks what the server keeps for an account: uploads come back unchanged, a higher save number
 * wins over a lower one, and social rewards outlast later uploads. The first two tests talk to a
 * server inside the test process. The last one starts the real program through ServerProcess,
 * reads its port and key from the settings file, kills it after an acknowledged upload and starts
 * it again on the same folder to see what is still there.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <toml++/toml.h>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/host/data_folder.h"
#include "player.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

TEST(Records, AnAccountsRecordIsLoadedAsItWasUploaded) {
    ServerUnderTest local;
    auto player = local.NewPlayer("play-1");
    ASSERT_TRUE(player->Join());

    // An account without a record gets status 0, yet its user_id and idnumber are handed out
    // already; the load after the first upload must show the same two.
    const auto fresh = player->Ask("GET_USER");
    ASSERT_TRUE(fresh);
    EXPECT_EQ((*fresh)["status"], Json(0));
    EXPECT_EQ((*fresh)["description"], Json("no_user"));
    ASSERT_TRUE((*fresh)["user_id"].IsText());
    const std::string idNumber = (*fresh)["idnumber"].AsText();
    EXPECT_FALSE(idNumber.empty());

    const std::string record = R"({"Cash":25000,"SocialRewards":["facebook"],"Cars":["Skala"]})";
    const auto created = player->Ask("SET_USER", test::Upload(record, 5));
    ASSERT_TRUE(created);
    EXPECT_EQ((*created)["status"], Json(1));
    EXPECT_EQ((*created)["description"], Json("new_user"));

    const auto loaded = player->Ask("GET_USER");
    ASSERT_TRUE(loaded);
    EXPECT_EQ((*loaded)["status"], Json(1));
    EXPECT_EQ((*loaded)["game_data"], Json(record));
    EXPECT_EQ((*loaded)["save_number"], Json(5));
    EXPECT_EQ((*loaded)["idnumber"], Json(idNumber));
    EXPECT_EQ((*loaded)["user_id"], (*fresh)["user_id"]);
    EXPECT_EQ((*loaded)["username"], Json("Driver")) << "the name it came with, while that is free";
    EXPECT_EQ((*loaded)["social_rewards"], Json::Parse(R"(["facebook"])"));
    EXPECT_EQ((*loaded)["gift"], Json(Json::Array{}));

    // A copy saved fewer times loses to the server's, which the player is given.
    const auto older = player->Ask("SET_USER", test::Upload(R"({"Cash":1})", 3));
    ASSERT_TRUE(older);
    EXPECT_EQ((*older)["status"], Json(1));
    EXPECT_EQ((*older)["description"], Json("found"));
    EXPECT_EQ((*older)["game_data"], Json(record));
    // The stored save number is still 5, because the upload numbered 3 was not taken, so 6 is
    // newer and replaces the record.
    EXPECT_EQ((*player->Ask("SET_USER", test::Upload(R"({"Cash":2})", 6)))["description"], Json("saved"));
    EXPECT_EQ((*player->Ask("GET_USER"))["game_data"], Json(R"({"Cash":2})"));

    // The number 9 is above the stored 6, so it is the content that gets this upload refused, not
    // its age.
    EXPECT_EQ((*player->Ask("SET_USER", test::Upload("not a record", 9)))["status"], Json(0));
    EXPECT_EQ((*player->Ask("RESET_DATABASE", test::Upload(R"({"Cash":2})", 9)))["status"], Json(1));
    EXPECT_EQ((*player->Ask("GET_USER"))["description"], Json("no_user")) << "a reset starts the record anew";
}

TEST(Records, SocialRewardsAreKeptAcrossUploads) {
    ServerUnderTest local;
    auto player = local.NewPlayer("play-social");
    ASSERT_TRUE(player->Join());
    player->Ask("GET_USER");
    player->Ask("SET_USER", test::Upload(R"({"SocialRewards":["instagram"]})", 1));
    // Number 2 follows number 1, so this upload is not turned down as an older copy; its empty
    // list still must not erase the reward.
    player->Ask("SET_USER", test::Upload(R"({"SocialRewards":[]})", 2));
    const auto rewards = player->Ask("EMIT_GET_SOCIAL_REWARDS");
    ASSERT_TRUE(rewards);
    EXPECT_EQ((*rewards)["social_rewards"], Json::Parse(R"(["instagram"])")) << "a reinstall does not pay twice";
}

// The program itself, killed the hard way right after it acknowledged an upload.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& folder) : folder_(folder) {
        // The folder is used again by a later launch. A settings file left from the launch before
        // would make Reach return at once with the old port, while port 0 lets the system pick a
        // new one each time.
        std::filesystem::remove(Settings());
        const std::string program = BuildPath("dravelin-server");
        pid_ = fork();
        if (pid_ == 0) {
            execl(program.c_str(), program.c_str(), "--data-dir", folder.c_str(), "--port", "0", "--realtime-port", "0",
                  nullptr);
            // Reached only when execl fails. _exit ends the child without running the exit
            // handlers or flushing the output buffers that it copied from the test process.
            _exit(127);
        }
    }
    ~ServerProcess() { Kill(); }

    void Kill() {
        // After a failed fork pid_ is -1, and after an earlier Kill it is 0. kill() would take
        // either as a whole set of processes, the test itself included for 0, so both must stop
        // here.
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        // Waiting reaps the child and makes sure that it is gone before another server opens the
        // same folder.
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

    // The port and key from the settings file that it writes for its players.
    std::optional<std::pair<int, std::string>> Reach() const {
        for (int tries = 0; tries < 2000; ++tries) {  // 20 s: a busy machine starts it slowly.
            if (std::filesystem::exists(Settings())) {
                const toml::table settings = toml::parse_file(Settings());
                return std::make_pair(static_cast<int>(settings["server"]["port"].value_or(0)),
                                      settings["server"]["token_key"].value_or(std::string()));
            }
            usleep(10000);
        }
        return std::nullopt;
    }

    std::string Settings() const { return folder_ + "/player-settings.toml"; }

private:
    std::string folder_;
    pid_t pid_ = 0;
};

TEST(Records, AnAcknowledgedUploadSurvivesKillingTheServer) {
    const std::string folder = DataFolder::File("standalone");
    const std::string record = R"({"Cash":123456})";
    {
        ServerProcess process(folder);
        const auto reach = process.Reach();
        ASSERT_TRUE(reach);
        // The mask leaves the nine read, write and execute bits, which must be exactly 0600: the
        // file holds the token key, so group and others get nothing.
        EXPECT_EQ(std::filesystem::status(process.Settings()).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        Player player(reach->first, reach->second, "play-1");
        ASSERT_TRUE(player.Join());
        player.Ask("GET_USER");
        const auto saved = player.Ask("SET_USER", test::Upload(record, 7));
        ASSERT_TRUE(saved);
        ASSERT_EQ((*saved)["status"], Json(1));
        // The kill follows the reply directly, and SIGKILL leaves no time for a shutdown, so the
        // record must have left the program's memory before status 1 was sent.
        process.Kill();
    }
    // The first player and process are gone with their block, so the waits below no longer poll
    // the old connection.
    ServerProcess again(folder);
    const auto reach = again.Reach();
    ASSERT_TRUE(reach);
    Player player(reach->first, reach->second, "play-1");
    ASSERT_TRUE(player.Join()) << "the key made at first launch is kept";
    const auto loaded = player.Ask("GET_USER");
    ASSERT_TRUE(loaded);
    EXPECT_EQ((*loaded)["game_data"], Json(record));
    EXPECT_EQ((*loaded)["save_number"], Json(7));

    // The key stays out of the log.
    const std::optional<std::string> log = ReadFile(folder + "/server.log");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->find(reach->second), std::string::npos);
}

}  // namespace
}  // namespace dravelin::test
