#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/files.h"

namespace dravelin {
namespace {

namespace fs = std::filesystem;

// A log goes on from run to run, until it has grown past a mebibyte: then the next run starts a fresh one and keeps
// the long one beside it, in place of the one kept before.
TEST(Log, AppendsAndStartsAfreshOnceTheFileHasGrownLong) {
    std::string pattern = (fs::temp_directory_path() / "log-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const std::string path = pattern + "/game.log";
    std::ofstream(path) << "run one\n";
    Log::OpenFile(path);
    Log::Info("run two");
    EXPECT_NE(ReadFile(path).value_or("").find("run one"), std::string::npos);
    EXPECT_NE(ReadFile(path).value_or("").find("run two"), std::string::npos);
    EXPECT_FALSE(fs::exists(path + ".old"));

    std::ofstream(path + ".old") << "older";
    std::ofstream(path, std::ios::app) << std::string(1024 * 1024, 'x') << '\n';
    const std::uintmax_t longSize = fs::file_size(path);
    Log::OpenFile(path);
    Log::Info("run three");
    EXPECT_EQ(fs::file_size(path + ".old"), longSize);
    const std::string fresh = ReadFile(path).value_or("");
    EXPECT_EQ(fresh.find("run two"), std::string::npos);
    EXPECT_NE(fresh.find("run three"), std::string::npos);
    fs::remove_all(pattern);
}

}  // namespace
}  // namespace dravelin
