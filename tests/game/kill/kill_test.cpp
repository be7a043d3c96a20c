#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/json.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

constexpr int kKills = 5;
// The steps of the script that write the record: five purchases, a car bought and a race paid.
constexpr int kWritingSteps = 7;
// The record's store, and its journal beside it, whose writes a kill in a write waits for.
constexpr std::string_view kRecordStore = "progress.db";
constexpr int kAttemptsPerKill = 3;
constexpr std::uint64_t kSeed = 20260302;
// A long hunt runs the cases again with other moments: DRAVELIN_KILL_SEED=N picks them.
constexpr const char* kSeedVariable = "DRAVELIN_KILL_SEED";
const char* const kLevels[] = {"carCurrentPowerLvl", "carCurrentBrakeLvl", "carCurrentGripLvl", "carCurrentSpeedLvl",
                               "carCurrentNitroLvl"};

using Clock = std::chrono::steady_clock;

// One run of the pilot on a data folder, with what it printed; killed at a moment or left to finish.
struct PilotRun {
    std::vector<Json> records;      // Every whole line it printed.
    std::vector<double> printedAt;  // When each line came, in seconds from the start.
    // The writes to the record's store in each step, by how many lines had come before them.
    std::map<std::size_t, int> writesInStep;
    bool killed = false;
    int status = 0;
    double seconds = 0;
};

// When to kill: a while after the run has printed so many records, so that a busy machine moves the moment with the
// run rather than past it; or, with `inWrite`, as soon as the record's store is written for that time in the step.
struct KillAt {
    std::size_t afterRecords = 0;
    double delaySeconds = 0;
    int inWrite = 0;
};

// Tells of each write to the record's store in a data folder, from before the game opens it.
class StoreWrites {
public:
    explicit StoreWrites(const std::string& folder) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        inotify_add_watch(watch_, folder.c_str(), IN_MODIFY);
    }
    ~StoreWrites() { close(watch_); }
    StoreWrites(const StoreWrites&) = delete;
    StoreWrites& operator=(const StoreWrites&) = delete;

    int Descriptor() const { return watch_; }

    // How many writes to the store came since the last call.
    int Take() {
        int writes = 0;
        alignas(inotify_event) char buffer[4096];
        ssize_t got = 0;
        while ((got = read(watch_, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && std::string_view(event->name).starts_with(kRecordStore)) ++writes;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return writes;
    }

private:
    int watch_;
};

PilotRun Pilot(const std::string& dataDir, const std::string& script, std::optional<KillAt> killAt) {
    StoreWrites writes(dataDir);
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    const std::string pilot = BuildPath("dravelin-pilot");
    const std::string errors = dataDir + ".err";
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(err, STDERR_FILENO);
        close(out[0]);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        execl(pilot.c_str(), pilot.c_str(), "--data-dir", dataDir.c_str(), "--seed", "1", script.c_str(), nullptr);
        _exit(127);
    }
    close(out[1]);
    fcntl(out[0], F_SETFL, O_NONBLOCK);

    PilotRun run;
    std::string text;
    const auto start = Clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    const auto drain = [&] {
        char buffer[65536];
        ssize_t got = 0;
        while ((got = read(out[0], buffer, sizeof buffer)) > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
            const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
            run.printedAt.resize(lines, elapsed());
        }
    };
    std::optional<double> killAfterSeconds;
    const auto killNow = [&] {
        kill(child, SIGKILL);
        waitpid(child, &run.status, 0);
        run.killed = WIFSIGNALED(run.status);
    };
    while (true) {
        // What was printed first, so that a write is counted in the step that made it.
        drain();
        if (const int written = writes.Take(); written > 0) {
            int& stepWrites = run.writesInStep[run.printedAt.size()];
            stepWrites += written;
            if (killAt && killAt->inWrite > 0 && run.printedAt.size() == killAt->afterRecords &&
                stepWrites >= killAt->inWrite) {
                killNow();
                break;
            }
        }
        if (waitpid(child, &run.status, WNOHANG) == child) break;
        if (killAt && killAt->inWrite == 0 && !killAfterSeconds && run.printedAt.size() >= killAt->afterRecords) {
            killAfterSeconds = elapsed() + killAt->delaySeconds;
        }
        if (killAfterSeconds && elapsed() >= *killAfterSeconds) {
            killNow();
            break;
        }
        pollfd ready[] = {{writes.Descriptor(), POLLIN, 0}, {out[0], POLLIN, 0}};
        poll(ready, 2, 1);
    }
    drain();
    close(out[0]);
    run.seconds = elapsed();
    // A line cut by the kill was never whole.
    for (std::size_t end; (end = text.find('\n')) != std::string::npos; text.erase(0, end + 1)) {
        run.records.push_back(Json::Parse(text.substr(0, end)));
    }
    return run;
}

std::uint64_t Seed() {
    const char* chosen = std::getenv(kSeedVariable);
    return chosen ? std::strtoull(chosen, nullptr, 10) : kSeed;
}

// What the player paid for: owned cars, and each car's upgrade levels and rims.
std::map<std::string, int> Goods(const Json& record) {
    std::map<std::string, int> goods;
    for (const Json& car : record.Find("Cars")->AsArray()) goods["car " + car.AsText()] = 1;
    for (const auto& [name, car] : record.Find("CarCustomizationInfos")->AsObject()) {
        for (const char* level : kLevels) goods[name + " " + level] = static_cast<int>(car.Find(level)->AsInteger());
        for (const Json& rim : car.Find("carJant")->AsArray()) goods[name + " rim " + rim.Dump()] = 1;
    }
    return goods;
}

// Everything in `before` is in `after`, at least as high.
bool Keeps(const std::map<std::string, int>& after, const std::map<std::string, int>& before) {
    for (const auto& [what, level] : before) {
        const auto found = after.find(what);
        if (found == after.end() || found->second < level) return false;
    }
    return true;
}

std::int64_t Integer(const Json& record, std::string_view member) {
    return record.Find(member)->AsInteger();
}

std::int64_t Balance(const Json& record) {
    return Integer(record, "Cash") + Integer(record, "Gold");
}

// The next launch on the folder reads a record that keeps everything that the run printed as saved, each purchase
// with its price. Whether the step under way when the kill came was kept or undone goes to `stepKept`.
void ExpectKept(const std::string& data, const std::string& readBack, const PilotRun& run, const std::string& what,
                bool* stepKept = nullptr) {
    const PilotRun after = Pilot(data, readBack, std::nullopt);
    ASSERT_EQ(after.status, 0) << "the game did not start again after " << what << "; see " << data << ".err";
    ASSERT_EQ(after.records.size(), 1u);
    const Json& now = after.records.front();
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        EXPECT_EQ(entry.path().string().find(".damaged-"), std::string::npos) << entry.path();
    }
    if (run.records.empty()) return;

    const Json& saved = run.records.back();
    const std::string which =
        "after " + what + ", at " + std::to_string(run.seconds) + " s: " + now.Dump() + "\nlast saved: " + saved.Dump();
    EXPECT_GE(Integer(now, "LocalKayitVersiyon"), Integer(saved, "LocalKayitVersiyon")) << which;
    EXPECT_TRUE(Keeps(Goods(now), Goods(saved))) << "a saved purchase was lost " << which;
    EXPECT_GE(Integer(now, "BestScoreBomb"), Integer(saved, "BestScoreBomb")) << which;
    // Between two printed records the script does one thing: buys one thing, or races once.
    const bool bought = Goods(now) != Goods(saved);
    if (stepKept) *stepKept = bought || Balance(now) != Balance(saved);
    if (bought) {
        EXPECT_LT(Balance(now), Balance(saved)) << "a purchase was kept without its price " << which;
    } else {
        EXPECT_GE(Balance(now), Balance(saved)) << "a price was taken without its purchase " << which;
    }
}

// The folder of one case, the script that buys and races, the script that reads the record back, and a whole run of
// the first in the folder.
struct KillCase {
    explicit KillCase(const std::string& folder)
        : work(BuildPath(folder)),
          script(SourcePath("tests/game/kill/buying_and_racing.pilot")),
          readBack(work + "/print-record.pilot") {
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work);
        { std::ofstream(readBack) << "until scene DaduvazIdezOvov 20\nprint record\n"; }
        whole = Pilot(work + "/whole", script, std::nullopt);
    }

    std::string work;
    std::string script;
    std::string readBack;
    PilotRun whole;
};

// Killing the game at any moment of buying and racing loses no purchase or race result that was saved, never keeps a
// purchase without its price or a price without its purchase, and leaves a record that the next launch reads. Each
// kill is a case of its own, so that the kills run side by side.
class Kill : public testing::TestWithParam<int> {};

TEST_P(Kill, BuyingAndRacingSurviveBeingKilledAtAnyMoment) {
    const int kill = GetParam();
    // A whole run first, to know how long each step takes on this machine now.
    const KillCase test("tests/kill/" + std::to_string(kill));
    const PilotRun& whole = test.whole;
    ASSERT_EQ(whole.status, 0) << "the script fails unkilled; see " << test.work << "/whole.err";
    ASSERT_GE(whole.records.size(), 8u);

    // The kill falls at a random moment of a random step, so that the quick purchases get their share.
    std::mt19937_64 chance(Seed() + static_cast<std::uint64_t>(kill));
    const auto moment = [&] {
        const std::size_t step = std::uniform_int_distribution<std::size_t>(0, whole.printedAt.size() - 1)(chance);
        const double from = whole.printedAt[step];
        const double to = step + 1 < whole.printedAt.size() ? whole.printedAt[step + 1] : whole.seconds;
        return KillAt{step + 1, std::uniform_real_distribution<double>(0, to - from)(chance)};
    };
    // A run that finished before its moment (a busy machine runs one launch slower than another, most of all at the
    // quit) is checked all the same, and then played again at another moment, so that the kill counts.
    const std::string data = test.work + "/killed";
    PilotRun killed;
    for (int attempt = 0; attempt < kAttemptsPerKill && !killed.killed; ++attempt) {
        std::filesystem::remove_all(data);
        killed = Pilot(data, test.script, moment());
        std::printf("kill %d at %.2f s, after %zu of %zu steps%s\n", kill, killed.seconds, killed.records.size(),
                    whole.records.size(), killed.killed ? "" : ", finished before its moment");
        ExpectKept(data, test.readBack, killed, "kill " + std::to_string(kill));
    }
    EXPECT_TRUE(killed.killed) << "the kill never fell while the script bought or raced";
}

INSTANTIATE_TEST_SUITE_P(Moments, Kill, testing::Range(0, kKills));

// The kill falls in the middle of a purchase's or a race's payment, at one of the writes to the record's store that
// the step makes: the step is then either kept whole or undone whole, and everything saved before it stays.
class KillInWrite : public testing::TestWithParam<int> {};

TEST_P(KillInWrite, AStepKilledWhileItWritesTheRecordIsKeptWholeOrUndoneWhole) {
    const std::size_t step = static_cast<std::size_t>(GetParam());
    // A whole run first, to count the writes of each step.
    const KillCase test("tests/kill-in-write/" + std::to_string(step));
    const PilotRun& whole = test.whole;
    ASSERT_EQ(whole.status, 0) << "the script fails unkilled; see " << test.work << "/whole.err";
    const auto written = whole.writesInStep.find(step);
    ASSERT_NE(written, whole.writesInStep.end()) << "step " << step << " never wrote the record";

    // A step does not write equally often every run (writes that come together are told as one, and timed saves fall
    // where they will), so a run in which the step wrote less than the chosen count is checked and played again with
    // a count that its own run showed.
    std::mt19937_64 chance(Seed() + step);
    int writes = written->second;
    const std::string data = test.work + "/killed";
    PilotRun killed;
    const auto inStep = [&] { return killed.killed && killed.records.size() == step; };
    for (int attempt = 0; attempt < kAttemptsPerKill && !inStep(); ++attempt) {
        const int write = std::uniform_int_distribution<int>(1, writes)(chance);
        std::filesystem::remove_all(data);
        killed = Pilot(data, test.script, KillAt{step, 0, write});
        bool kept = false;
        ExpectKept(data, test.readBack, killed, "a kill in step " + std::to_string(step), &kept);
        if (inStep()) {
            std::printf("step %zu killed at write %d of %d: %s\n", step, write, writes, kept ? "kept" : "undone");
        } else if (const auto again = killed.writesInStep.find(step); again != killed.writesInStep.end()) {
            writes = again->second;
        }
    }
    EXPECT_TRUE(inStep()) << "the kill never fell in a write of step " << step;
}

INSTANTIATE_TEST_SUITE_P(Steps, KillInWrite, testing::Range(1, kWritingSteps + 1));

}  // namespace
}  // namespace dravelin::test
