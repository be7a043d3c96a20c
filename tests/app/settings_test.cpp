/*
 * Loads settings from real files and checks both outcomes: the values read and the message thrown.
 * Both tests put their text through Write, which uses one settings.toml in the data folder, so
 * each text has to be loaded before the next is written.
 */
#include "app/settings.h"
#include "engine/core/files.h"
#include "engine/host/data_folder.h"
#include "support/harness.h"

namespace dravelin {
namespace {

std::string Write(std::string_view text) {
    const std::string path = DataFolder::File("settings.toml");
    // A failed write is reported without leaving the function: the fatal ASSERT form needs a
    // function that returns void.
    EXPECT_TRUE(WritePrivateFile(path, text));
    return path;
}

TEST(Settings, AMissingFileGivesTheBuiltInServerAndAFullOneIsReadWhole) {
    // Neither test writes none.toml, so a missing file has to give defaults instead of an
    // exception.
    const Settings defaults = LoadSettings(DataFolder::File("none.toml"));
    EXPECT_EQ(defaults.server.host, "");
    EXPECT_EQ(defaults.server.port, 1111);
    EXPECT_EQ(defaults.realtime.port, 0);

    const Settings settings = LoadSettings(Write(R"(# Sunucu adresi — açıklama, 名前
[server]
host = "play.example.org"
port = 2222
token_key = "k3y"

[realtime]
port = 4444
)"));
    EXPECT_EQ(settings.server.host, "play.example.org");
    EXPECT_EQ(settings.server.port, 2222);
    EXPECT_EQ(settings.server.tokenKey, "k3y");
    EXPECT_EQ(settings.realtime.host, "") << "the server's host is meant";
    EXPECT_EQ(settings.realtime.port, 4444);
}

TEST(Settings, AFaultIsOneSentenceThatNamesTheFileAndTheLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"[server]\nport = \"1111\"\n", "at line 2: port must be a port number from 0 to 65535."},
        {"[server]\n\nport = 65536\n", "at line 3: port must be a port number from 0 to 65535."},
        {"[realtime]\nport = -1\n", "at line 2: port must be a port number from 0 to 65535."},
        {"[server]\nhost = 5\n", "at line 2: host must be a text in quotes."},
        {"server = 1\n", "at line 1: [server] must be a section."},
        {"# a comment\n[server\n", "at line 2: "},
        // A section name that is neither a word nor quoted once ended the game.
        {"# a comment\n[?]\n", "at line 2: "},
        // The parser's behaviour is undefined for most letters beyond ASCII where it looks for whitespace.
        {"\xC3\xA9 = 1\n", "at line 1: only comments may hold letters beyond plain ASCII."},
        {"# \xC3\xA9\n[server]\nport = 1 \xC2\xA1 # \xC3\xA9\n", "at line 3: only comments may hold"},
        {"[server]\nhost = \"#\" \xC3\xA9\n", "at line 2: only comments may hold"},
        {"[server]\nhost = \"\"\"a\\\n \xC3\xA9\"\"\"\n", "at line 3: only comments may hold"},
    };
    for (const auto& c : cases) {
        const std::string path = Write(c.text);
        try {
            LoadSettings(path);
            // Reached only when LoadSettings accepted the faulty text.
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_THAT(message, testing::StartsWith("The settings file " + path + " is not valid ")) << c.text;
            EXPECT_THAT(message, testing::HasSubstr(c.message)) << c.text;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace dravelin
