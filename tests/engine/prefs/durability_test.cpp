#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/host/data_folder.h"
#include "engine/prefs/preference_store.h"
#include "support/harness.h"

namespace dravelin {
namespace {

constexpr int kKills = 300;
#if defined(__SANITIZE_ADDRESS__)
// Saves take several times as long under the sanitizers.
constexpr int kLongestLifeMicroseconds = 60'000;
#else
constexpr int kLongestLifeMicroseconds = 15'000;
#endif
const char* const kCounters[] = {"first", "second", "third", "fourth"};

// One saved state: every key tells the same number.
void WriteState(PreferenceStore& store, int counter) {
    for (const char* key : kCounters) store.SetInt(key, counter);
    store.SetFloat("real", static_cast<float>(counter));
    // Long enough that the log fills and is written back into the database now and then.
    store.SetString("text", std::to_string(counter) + std::string(1000 + counter % 7 * 500, '.'));
    if (counter % 2) {
        store.SetInt("odd", counter);
    } else {
        store.DeleteKey("odd");
    }
}

// The number that the whole store agrees on, or -1 when its keys disagree.
int AgreedState(const PreferenceStore& store) {
    if (!store.HasKey("first")) return store.HasKey("text") || store.HasKey("odd") ? -1 : 0;
    const int counter = store.GetInt("first");
    for (const char* key : kCounters) {
        if (store.GetInt(key, -1) != counter) return -1;
    }
    const bool agrees =
        store.GetFloat("real", -1) == static_cast<float>(counter) &&
        store.GetString("text") == std::to_string(counter) + std::string(1000 + counter % 7 * 500, '.') &&
        store.HasKey("odd") == (counter % 2 == 1) && (counter % 2 == 0 || store.GetInt("odd") == counter);
    return agrees ? counter : -1;
}

[[noreturn]] void SaveForever(const std::string& path, const std::string& keyPath, int report) {
    PreferenceStore store;
    store.Open(path, keyPath);
    for (int counter = AgreedState(store) + 1;; ++counter) {
        WriteState(store, counter);
        if (!store.Save()) _exit(1);
        if (write(report, &counter, sizeof counter) != sizeof counter) _exit(1);
    }
}

// Whatever moment a crash strikes, the store holds the state of one whole save, never older than the last save
// reported complete.
TEST(ProtectedStore, SurvivesBeingKilledAtAnyMoment) {
    const std::string path = DataFolder::File("durable.db");
    const std::string keyPath = DataFolder::File("durable.key");
    std::mt19937 chance(20260302);
    std::uniform_int_distribution<int> life(0, kLongestLifeMicroseconds);
    int reported = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveForever(path, keyPath, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(life(chance)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process stopped by itself, status " << status;
        int counter = 0;
        while (read(pipeEnds[0], &counter, sizeof counter) == sizeof counter) reported = counter;
        close(pipeEnds[0]);

        PreferenceStore store;
        store.Open(path, keyPath);
        const int state = AgreedState(store);
        ASSERT_GE(state, reported) << "after kill " << kill << ", a state reported saved was lost or torn";
        // At most the save that was under way when the kill came.
        ASSERT_LE(state, reported + 1) << "after kill " << kill;
        reported = state;
    }
    // About one save a life on a quiet machine; a busy one completes fewer, which still tests every kind of moment.
    EXPECT_GT(reported, kKills / 3) << "too few saves completed to mean much";
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
        EXPECT_EQ(entry.path().string().find(".damaged-"), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace dravelin
