// The standalone game server under a thousand verified players on loopback, each renewing its presence every second
// and uploading its record every five: how long the replies take and how much memory the server needs.
//   bench_game_server_load [PLAYERS] [SECONDS]
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <toml++/toml.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "net/socket_io/client.h"
#include "net/token.h"

extern char** environ;

namespace dravelin {
namespace {

using Steady = std::chrono::steady_clock;

constexpr int kDefaultPlayers = 1000;
constexpr double kDefaultSeconds = 30;
constexpr double kPresenceSeconds = 1;
constexpr double kUploadSeconds = 5;
constexpr int kPollThreads = 2;
constexpr int kJoinBatch = 50;
constexpr double kJoinSeconds = 60;
constexpr double kLatencyLimitMs = 20;
constexpr double kMemoryLimitMiB = 200;

double Seconds(Steady::time_point from) {
    return std::chrono::duration<double>(Steady::now() - from).count();
}

struct Server {
    pid_t pid = 0;
    int port = 0;
    std::string key;
};

Server StartServer(const std::string& folder, const std::string& program) {
    const std::string settings = folder + "/players.toml";
    std::vector<std::string> words = {program,           "--data-dir", folder + "/data",    "--port", "0",
                                      "--realtime-port", "0",          "--player-settings", settings};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    Server server;
    if (posix_spawn(&server.pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("the server could not be started: " + program);
    }
    const auto started = Steady::now();
    while (Seconds(started) < 10) {
        try {
            if (std::filesystem::exists(settings)) {
                const toml::table players = toml::parse_file(settings);
                server.port = static_cast<int>(players["server"]["port"].value_or(0));
                server.key = players["server"]["token_key"].value_or(std::string());
                if (server.port != 0 && !server.key.empty()) return server;
            }
        } catch (const toml::parse_error&) {
            // Still being written.
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(server.pid, SIGKILL);
    throw std::runtime_error("the server wrote no settings");
}

double PeakMemoryMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// A record of the size a player with a few cars uploads.
std::string SampleRecord(int player) {
    Json record(Json::Object{});
    record.Set("Cash", 25000 + player);
    record.Set("Gold", 50);
    Json cars(Json::Object{});
    for (int car = 0; car < 6; ++car) {
        Json fitting(Json::Object{});
        fitting.Set("carName", "Car" + std::to_string(car));
        fitting.Set("carBodyColor", Json(Json::Array{0.8, 0.1, 0.1, 1.0, 2.0}));
        fitting.Set("carJant", Json(Json::Array{0, 1, 2, 3}));
        fitting.Set("carCurrentPowerLvl", 4);
        cars.Set("Car" + std::to_string(car), std::move(fitting));
    }
    record.Set("CarCustomizationInfos", std::move(cars));
    return record.Dump();
}

class Player {
public:
    Player(int index, const Server& server) : index_(index), key_(server.key), record_(SampleRecord(index)) {
        socket_io::ClientOptions options;
        options.port = server.port;
        client_ = std::make_unique<socket_io::Client>(options);
        client_->On("TEST", [this](const Json::Array& arguments) { Answer(arguments); });
        client_->On("VERIFYNEWTOKEN", [this](const Json::Array& arguments) { Answer(arguments); });
    }

    void Connect() { client_->Connect(); }
    bool Ready() const { return ready_; }

    void Poll(std::vector<double>& latencies, std::vector<double>& uploads) {
        client_->Poll();
        if (!ready_) return;
        const double now = Seconds(start_);
        if (now >= nextPresence_) {
            nextPresence_ += kPresenceSeconds;
            Json request = Identity();
            request.Set("time", 30);
            request.Set("player_status", Json::Parse(R"({"state":0,"room_info":null,"levelName":null})"));
            Ask("REDIS_EXPIRE", std::move(request), latencies);
        }
        if (now >= nextUpload_) {
            nextUpload_ += kUploadSeconds;
            Json request = Identity();
            request.Set("save_number", ++saveNumber_);
            request.Set("game_data", record_);
            Ask("SET_USER", std::move(request), uploads);
        }
    }

    int Failures() const { return failures_; }

private:
    Json Identity() const {
        Json request(Json::Object{});
        request.Set("google_play_id", "bench-player-" + std::to_string(index_));
        request.Set("username", "Bench" + std::to_string(index_));
        request.Set("save_number", saveNumber_);
        request.Set("game_version", "1.0.0");
        return request;
    }

    void Answer(const Json::Array& arguments) {
        const Json& jwt = arguments.empty() ? Json() : arguments.front()["jwt"];
        std::optional<Json> payload = jwt.IsText() ? VerifyToken(jwt.AsText(), key_) : std::nullopt;
        if (!payload) {
            ++failures_;
            return;
        }
        payload->Set("success", 1);
        Json request = Identity();
        request.Set("encrypted", SignToken(*payload, key_));
        client_->Emit("VERIFICATION", std::move(request), [this](const Json::Array& reply) {
            if (reply.empty() || reply.front()["status"] != Json(1)) {
                ++failures_;
                return;
            }
            if (ready_) return;
            client_->Emit("GET_USER", Identity(), [this](const Json::Array&) {
                ready_ = true;
                start_ = Steady::now();
                // Spread over the second, as players who came at different times would be.
                nextPresence_ = (index_ % 1000) / 1000.0;
                nextUpload_ = (index_ % 5000) / 1000.0;
            });
        });
    }

    void Ask(std::string_view event, Json request, std::vector<double>& latencies) {
        const auto sent = Steady::now();
        const bool queued =
            client_->Emit(event, std::move(request), [this, sent, &latencies](const Json::Array& reply) {
                latencies.push_back(Seconds(sent) * 1000);
                if (reply.empty() || reply.front()["status"] != Json(1)) ++failures_;
            });
        if (!queued) ++failures_;
    }

    int index_;
    std::string key_;
    std::string record_;
    std::unique_ptr<socket_io::Client> client_;
    bool ready_ = false;
    Steady::time_point start_;
    double nextPresence_ = 0;
    double nextUpload_ = 0;
    int saveNumber_ = 0;
    int failures_ = 0;
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * values.size()))];
}

int Run(int players, double seconds, const std::string& program) {
    const std::string folder = std::filesystem::temp_directory_path() / ("dravelin-load-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const Server server = StartServer(folder, program);

    std::vector<std::unique_ptr<Player>> crowd;
    for (int index = 0; index < players; ++index) crowd.push_back(std::make_unique<Player>(index, server));
    std::vector<std::vector<double>> latencies(kPollThreads);
    std::vector<std::vector<double>> uploadLatencies(kPollThreads);
    std::atomic<bool> measuring = false;
    std::atomic<bool> stop = false;
    std::atomic<int> joined = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kPollThreads; ++thread) {
        threads.emplace_back([&, thread] {
            std::vector<double> ignored, ignoredUploads;
            for (int index = thread; index < players; index += kPollThreads) {
                crowd[index]->Connect();
                if ((index / kPollThreads) % kJoinBatch == 0) {
                    for (int pause = 0; pause < 20; ++pause) {
                        for (int other = thread; other <= index; other += kPollThreads)
                            crowd[other]->Poll(ignored, ignoredUploads);
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    }
                }
            }
            int ready = 0;
            while (!stop) {
                std::vector<double>& into = measuring ? latencies[thread] : ignored;
                std::vector<double>& uploadsInto = measuring ? uploadLatencies[thread] : ignoredUploads;
                int readyNow = 0;
                for (int index = thread; index < players; index += kPollThreads) {
                    crowd[index]->Poll(into, uploadsInto);
                    readyNow += crowd[index]->Ready();
                }
                if (readyNow != ready) joined += readyNow - ready;
                ready = readyNow;
                ignored.clear();
                ignoredUploads.clear();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    }

    const auto joining = Steady::now();
    while (joined < players && Seconds(joining) < kJoinSeconds)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const double joinSeconds = Seconds(joining);
    const int verified = joined;
    measuring = true;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    measuring = false;
    stop = true;
    for (std::thread& thread : threads) thread.join();

    std::vector<double> all;
    int failures = 0;
    for (const auto& player : crowd) failures += player->Failures();
    std::vector<double> presence, uploads;
    for (const auto& some : latencies) presence.insert(presence.end(), some.begin(), some.end());
    for (const auto& some : uploadLatencies) uploads.insert(uploads.end(), some.begin(), some.end());
    all = presence;
    all.insert(all.end(), uploads.begin(), uploads.end());
    const double memory = PeakMemoryMiB(server.pid);
    crowd.clear();
    kill(server.pid, SIGTERM);
    waitpid(server.pid, nullptr, 0);
    std::filesystem::remove_all(folder);

    const double p50 = Percentile(all, 0.5), p99 = Percentile(all, 0.99), worst = Percentile(all, 1.0);
    std::printf("players verified: %d of %d in %.1f s\n", verified, players, joinSeconds);
    std::printf("replies: %zu in %.0f s (%.0f a second), %d failed\n", all.size(), seconds, all.size() / seconds,
                failures);
    std::printf("reply ms: median %.2f, p99 %.2f, worst %.2f (limit %.0f at p99)\n", p50, p99, worst, kLatencyLimitMs);
    std::printf("presence ms: median %.2f, p99 %.2f; uploads ms: median %.2f, p99 %.2f\n", Percentile(presence, 0.5),
                Percentile(presence, 0.99), Percentile(uploads, 0.5), Percentile(uploads, 0.99));
    std::printf("server peak memory: %.1f MiB (limit %.0f)\n", memory, kMemoryLimitMiB);
    const bool within = verified == players && failures == 0 && p99 < kLatencyLimitMs && memory < kMemoryLimitMiB;
    std::printf("%s\n", within ? "within the limits" : "OUTSIDE THE LIMITS");
    return within ? 0 : 1;
}

}  // namespace
}  // namespace dravelin

int main(int argc, char** argv) {
    const int players = argc > 1 ? std::atoi(argv[1]) : dravelin::kDefaultPlayers;
    const double seconds = argc > 2 ? std::atof(argv[2]) : dravelin::kDefaultSeconds;
    const std::string program = (std::filesystem::path(argv[0]).parent_path() / "../dravelin-server").string();
    dravelin::Log::SetConsoleLevel(dravelin::Log::Level::Error);
    try {
        return dravelin::Run(players, seconds, program);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
