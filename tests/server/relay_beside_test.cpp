/*
 * Checks over real sockets that a client can enter the relay run beside a game server, once with
 * the server inside the test's process and once with the server as a separate program. In both,
 * the client needs only a port and a shared key, taken from the server object and its options or
 * from the settings file the program writes.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <toml++/toml.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/clock.h"
#include "engine/host/data_folder.h"
#include "net/realtime/client.h"
#include "server/game_server.h"
#include "server/server_files.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

// Real sockets: a moment of real time between polls, and the virtual clock moved along with it.
bool Admitted(realtime::Client& client, const std::function<void()>& serve = {}) {
    // At most 5000 tries of a millisecond each give the client about five seconds, on the real and
    // the virtual clock alike. A server in this process must be polled through serve; one in
    // another process runs by itself.
    for (int tries = 0; tries < 5000 && !client.IsConnectedAndReady(); ++tries) {
        if (serve) serve();
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Clock::Advance(0.001);
    }
    return client.IsConnectedAndReady();
}

TEST(RelayBeside, TheGamesOwnServerRunsARelayThatItsKeyOpens) {
    const GameServerOptions options = BuiltInServerOptions(DataFolder::File(""));
    GameServer server(options);
    ASSERT_GT(server.RelayPort(), 0);
    realtime::Client client;
    realtime::ClientSettings settings;
    settings.port = server.RelayPort();
    settings.sharedKey = options.tokenKey;
    ASSERT_TRUE(client.Connect(settings));
    EXPECT_TRUE(Admitted(client, [&] { server.Poll(); }));
}

TEST(RelayBeside, TheServerProgramTellsItsPlayersWhereItsRelayIs) {
    const std::string folder = DataFolder::File("standalone");
    const std::string settingsPath = folder + "/player-settings.toml";
    const std::string program = BuildPath("dravelin-server");
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), "--data-dir", folder.c_str(), "--port", "0", nullptr);
        // Reached only when execl fails. Without it the child would go on as a second copy of the
        // test.
        _exit(127);
    }
    // The file's appearance is the sign that the program is up, waited for up to 500 x 10 ms = 5
    // s.
    for (int tries = 0; tries < 500 && !std::filesystem::exists(settingsPath); ++tries) usleep(10000);
    ASSERT_TRUE(std::filesystem::exists(settingsPath));
    const toml::table written = toml::parse_file(settingsPath);
    realtime::Client client;
    realtime::ClientSettings settings;
    settings.port = static_cast<int>(written["realtime"]["port"].value_or(0));
    settings.sharedKey = written["server"]["token_key"].value_or(std::string());
    EXPECT_GT(settings.port, 0) << "with --port 0 the relay's port is picked too";
    EXPECT_TRUE(client.Connect(settings) && Admitted(client));
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

}  // namespace
}  // namespace dravelin::test
