/*
 * Runs the game server as a program of its own, with the race relay beside it: reads the options,
 * prepares a private data folder, starts the server and polls it until SIGINT or SIGTERM. The
 * order of the start matters, since the folder holds the log, the key and the database, and the
 * players' settings can only be written once the server knows its ports. An exception during the
 * start or the run ends the program with status 1 and its text on stderr.
 */
#include <sys/stat.h>
#include <sys/types.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <thread>

#include "engine/core/log.h"
#include "server/game_server.h"
#include "server/relay/race_relay.h"
#include "server/server_files.h"

namespace {

constexpr int kDefaultPort = 1111;
// The relay's port follows the server's: the next one, or one that the system picks when the server's is.
constexpr int kPickedPort = 0;
constexpr auto kPollPause = std::chrono::milliseconds(2);
constexpr double kLastRepliesSeconds = 1;

// The type that a signal handler may write. The handler does nothing but set it, and the loop in
// main sees it after at most one poll and pause.
volatile std::sig_atomic_t stopAsked = 0;

void AskToStop(int) {
    stopAsked = 1;
}

std::string DefaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/dravelin-server";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/dravelin-server";
}

void MakePrivateFolder(const std::string& path) {
    std::filesystem::create_directories(path);
    // create_directories leaves the mode of an existing folder alone, so the mode is set here in
    // either case.
    if (chmod(path.c_str(), S_IRWXU) != 0)
        throw std::runtime_error("the data folder " + path + " cannot be made private");
}

}  // namespace

int main(int argc, char** argv) {
    umask(S_IRWXG | S_IRWXO);  // The data and the log are the server owner's alone.
    std::string dataDir;
    std::string listen = "127.0.0.1";
    std::string publicHost;
    std::string settingsPath;
    int port = kDefaultPort;
    int realtimePort = -1;
    CLI::App cli{
        "The Dravelin game server: accounts, records, names, weekly boards and the race relay for people who play "
        "together."};
    cli.add_option("--data-dir", dataDir, "The folder for the server's data, key and log");
    cli.add_option("--listen", listen, "The address to listen on; loopback unless told otherwise");
    cli.add_option("--port", port, "The port to listen on; 0 lets the system pick one")->check(CLI::Range(0, 65535));
    cli.add_option("--realtime-port", realtimePort,
                   "The race relay's port (UDP); 0 lets the system pick one; by default the server's port + 1")
        ->check(CLI::Range(0, 65535));
    cli.add_option("--public-host", publicHost, "The name that players use to reach this server");
    cli.add_option("--player-settings", settingsPath, "Where to write the settings file that players need");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A call for help also arrives as a ParseError; exit prints the text and returns 0 for it,
        // and real errors become 1.
        return cli.exit(error) == 0 ? 0 : 1;
    }

    try {
        if (dataDir.empty()) dataDir = DefaultDataDir();
        MakePrivateFolder(dataDir);
        dravelin::Log::OpenFile(dataDir + "/server.log");
        dravelin::GameServerOptions options;
        options.address = listen;
        options.port = port;
        options.tokenKey = dravelin::LoadOrMakeTokenKey(dataDir + "/token_key");
        options.databasePath = dataDir + "/server.db";
        // -1 means not given, as 0 is a real choice. With the default 1111 the relay takes 1112;
        // with 0 the system picks both ports.
        if (realtimePort < 0) realtimePort = port == kPickedPort ? kPickedPort : port + 1;
        options.relay = dravelin::RaceRelayOptions(listen, realtimePort, options.tokenKey);
        dravelin::GameServer server(options);

        if (settingsPath.empty()) settingsPath = dataDir + "/player-settings.toml";
        dravelin::WritePlayerSettings(settingsPath, publicHost.empty() ? listen : publicHost, server.Port(),
                                      options.tokenKey, server.RelayPort());
        dravelin::Log::Info("Game server: the players' settings are in {}", settingsPath);

        std::signal(SIGINT, AskToStop);
        std::signal(SIGTERM, AskToStop);
        while (!stopAsked) {
            server.Poll();
            std::this_thread::sleep_for(kPollPause);
        }
        server.Flush(kLastRepliesSeconds);
        dravelin::Log::Info("Game server: stopped");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
