#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/files.h"
#include "support/harness.h"

namespace dravelin {
namespace {

namespace fs = std::filesystem;

// A server or another player can put any text into a message: none of it may reach the terminal as a command.
TEST(Log, ControlCharactersAreWrittenAsTheirCodes) {
    const std::string path = (std::filesystem::path(testing::TempDir()) / "log-test.log").string();
    std::filesystem::remove(path);
    Log::OpenFile(path);
    test::LogCapture log;
    constexpr char kSent[] = "bold\x1b[1m\rover\0end\x7f";
    Log::Error("from the server: {}", std::string_view(kSent, sizeof kSent - 1));
    Log::Info("two lines\n\tand a tab");
    Log::OpenFile("");

    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_EQ(log.messages[0], "from the server: bold\\x1b[1m\\x0dover\\x00end\\x7f");
    EXPECT_EQ(log.messages[1], "two lines\n\tand a tab") << "line ends and tabs are the game's own";
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("[error] from the server: bold\\x1b[1m\\x0dover\\x00end\\x7f\n"), std::string::npos);
}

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
