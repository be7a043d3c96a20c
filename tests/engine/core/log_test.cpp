#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/harness.h"

namespace dravelin {
namespace {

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

}  // namespace
}  // namespace dravelin
