/*
 * Tests reading and writing whole files in a fresh temporary folder that is removed after each
 * test. A write must either replace the old file completely or leave it as it was, and in both
 * cases leave no temporary file beside it, which is checked by counting the folder's entries. The
 * last test looks at the path of an asset.
 */
#include "engine/core/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace dravelin {
namespace {

namespace fs = std::filesystem;

class Files : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the text must be writable and afterwards
        // holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "files-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string PathOf(const char* name) const { return (folder_ / name).string(); }
    int EntriesInFolder() const { return static_cast<int>(std::distance(fs::directory_iterator(folder_), {})); }

    fs::path folder_;
};

TEST_F(Files, WritesReplacesAndReadsBack) {
    const std::string path = PathOf("store.bin");
    // The length is given because the bytes include a zero, at which a plain literal would end.
    const std::string binary("a\0b\xff\n", 5);
    ASSERT_TRUE(WritePrivateFile(path, binary));
    EXPECT_EQ(ReadFile(path), binary);
    ASSERT_TRUE(WritePrivateFile(path, "second"));
    EXPECT_EQ(ReadFile(path), "second");
    ASSERT_TRUE(WritePrivateFile(path, ""));
    EXPECT_EQ(ReadFile(path), "");
    EXPECT_EQ(EntriesInFolder(), 1) << "a temporary file was left behind";
}

TEST_F(Files, OnlyTheOwnerMayReadWhateverTheOldModeAndUmask) {
    const std::string path = PathOf("secret");
    std::ofstream(path) << "old";
    fs::permissions(path, fs::perms::all);
    // With no mask the system takes no permissions away, so the 0600 expected below has to come
    // from the function itself.
    const mode_t oldMask = umask(0);
    const bool written = WritePrivateFile(path, "new");
    // The mask belongs to the whole process and is put back before an assertion can leave the
    // test.
    umask(oldMask);
    ASSERT_TRUE(written);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(Files, AFailedWriteLeavesTheOldFile) {
    // A folder in the way makes the final rename fail after the bytes were written.
    const std::string blocked = PathOf("blocked");
    fs::create_directory(blocked);
    std::ofstream(PathOf("blocked/inside")) << "kept";
    EXPECT_FALSE(WritePrivateFile(blocked, "new"));
    EXPECT_EQ(ReadFile(PathOf("blocked/inside")), "kept");
    EXPECT_EQ(EntriesInFolder(), 1) << "a temporary file was left behind";

    // A missing parent folder is a failure; it is not created.
    EXPECT_FALSE(WritePrivateFile(PathOf("missing/file"), "x"));
}

TEST_F(Files, NothingForMissingOrUnreadableFiles) {
    // No value means that reading failed, which differs from the empty text that an empty file
    // gives. A folder counts as unreadable, even though it exists.
    EXPECT_FALSE(ReadFile(PathOf("missing")));
    EXPECT_FALSE(ReadFile(folder_.string()));
}

TEST(AssetPath, LooksBesideTheProgram) {
    const fs::path path = AssetPath("font.ttf");
    EXPECT_EQ(path.filename(), "font.ttf");
    EXPECT_TRUE(path.is_absolute());
    EXPECT_EQ(path.parent_path().filename(), "assets");
}

}  // namespace
}  // namespace dravelin
