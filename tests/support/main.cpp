/*
 * Prepares the process before any test runs: a fresh data folder, the preference stores, a fixed
 * seed and a virtual clock set to a fixed moment. The folder is removed once the tests are done.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/core/random.h"
#include "engine/host/data_folder.h"
#include "engine/prefs/preference_store.h"

namespace {

constexpr std::uint64_t kTestSeed = 20260302;

// A callback that threw was logged and the loop went on; in a test that is still a failure.
class FailOnCaught : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { dravelin::ForgetCaught(); }
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(dravelin::CaughtCount(), 0) << "a callback threw; see the log above";
    }
};

std::string MakeDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dravelin-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the pattern becomes the folder's real path.
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const std::string folder = MakeDataFolder();
    dravelin::DataFolder::Open(folder);
    dravelin::OpenPreferenceStores();
    dravelin::Random::SeedGame(kTestSeed);
    dravelin::Clock::MakeVirtual(dravelin::DateTime::FromFields({2026, 3, 2, 12, 0, 0}));
    // GoogleTest takes ownership of the listener. Being last in the list, it hears a test's end
    // before the default printer does, so its failure counts in the printed result.
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnCaught);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
