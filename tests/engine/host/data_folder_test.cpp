/*
 * Checks where the data folder goes, that it is private, and that one running game at a time can
 * hold it. Each process holds one folder, and opening another lets go of the one before. Since a
 * process may reopen its own folder, refusals are tested from a forked child, with the outcome
 * passed back as text.
 */
#include "engine/host/data_folder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "child_process.h"
#include "support/harness.h"

namespace dravelin {
namespace {

using testing::HasSubstr;

// Works out the folder now open from the path of a file in it; the file need not exist.
std::string OpenFolder() {
    return std::filesystem::path(DataFolder::File("any")).parent_path().string();
}

// Turns the exception into text, since InChild can hand back only a string.
std::string TriedOpen(const std::string& path) {
    try {
        DataFolder::Open(path);
        return "opened";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST(DataFolder, DefaultPathFollowsTheDataHome) {
    struct Case {
        const char* dataHome;
        const char* expected;
    };
    // nullptr stands for an unset variable and "" for one set to nothing; both fall back to the
    // home folder, as a relative path does.
    const Case cases[] = {
        {"/srv/data", "/srv/data/dravelin"},
        {nullptr, "/home/pat/.local/share/dravelin"},
        {"", "/home/pat/.local/share/dravelin"},
        {"relative/data", "/home/pat/.local/share/dravelin"},  // Only an absolute one counts.
    };
    setenv("HOME", "/home/pat", 1);
    for (const Case& test : cases) {
        if (test.dataHome) {
            setenv("XDG_DATA_HOME", test.dataHome, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        EXPECT_EQ(DataFolder::DefaultPath(), test.expected) << (test.dataHome ? test.dataHome : "unset");
    }
}

TEST(DataFolder, IsMadePrivateWithItsParents) {
    const std::string root = OpenFolder() + "/home";
    const std::string path = root + "/share/dravelin";
    DataFolder::Open(path);
    // Every level that had to be made is checked, not just the last; the mask leaves the
    // permission bits and drops the file type.
    for (const std::string& folder : {root, root + "/share", path}) {
        struct stat status {};
        ASSERT_EQ(stat(folder.c_str(), &status), 0) << folder;
        EXPECT_EQ(status.st_mode & 0777, 0700u) << folder;
    }
    EXPECT_EQ(DataFolder::File("prefs.db"), path + "/prefs.db");
    EXPECT_EQ(TriedOpen(path), "opened") << "this game may open its own folder again";
}

TEST(DataFolder, HeldByOneRunningGameAtATime) {
    const std::string path = OpenFolder();
    const std::string refusal = test::InChild([&] { return TriedOpen(path); });
    EXPECT_EQ(refusal, "Dravelin is already running with the data folder " + path + "; close that game first.");

    // A game that died without cleaning up leaves its lock file, but not its hold.
    const std::string other = path + "/other";
    // The order of these steps matters. The child takes the folder and ends through _exit, so no
    // destructors run; then this process takes it, which makes the next child's attempt fail and
    // frees the first folder for the last one.
    EXPECT_EQ(test::InChild([&] { return TriedOpen(other); }), "opened");
    EXPECT_EQ(TriedOpen(other), "opened");
    EXPECT_THAT(test::InChild([&] { return TriedOpen(other); }), HasSubstr("already running"));
    EXPECT_EQ(test::InChild([&] { return TriedOpen(path); }), "opened") << "the earlier folder was let go";
}

TEST(DataFolder, SaysWhenItCannotBeMade) {
    const std::string blocker = OpenFolder() + "/blocker";
    std::ofstream(blocker) << "a file, not a folder";
    EXPECT_EQ(TriedOpen(blocker + "/dravelin"),
              "Dravelin cannot create its data folder " + blocker + "/dravelin: Not a directory.");
    // Here the path itself is the file. Making a folder there would fail with "File exists", but
    // the message must give the real obstacle.
    EXPECT_EQ(TriedOpen(blocker), "Dravelin cannot create its data folder " + blocker + ": Not a directory.");
}

}  // namespace
}  // namespace dravelin
