/*
 * Checks a PreferenceStore against real files in the data folder, mostly by saving with one store
 * and reading back with another, since a fresh Open shows what reached the disk. The StoreTest
 * cases run once with a key file and once without. The damage cases spoil the database or its key
 * and expect Open to set the database aside under a ".damaged-" name, then start empty or with the
 * values that could still be read. Where the key or the disk merely cannot be used, the files must
 * stay exactly as they were.
 */
#include "engine/prefs/preference_store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/host/data_folder.h"
#include "support/file_size_limit.h"
#include "support/harness.h"

namespace dravelin {
namespace {

using testing::HasSubstr;

// A file that cannot be opened reads as an empty string, so AllBytes can take a missing log as
// nothing.
std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Truncating leaves no tail of the old database behind a shorter text. The temporary stream closes
// at the end of the statement, so the bytes are in the file on return.
void Overwrite(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// What a player with SQLite at hand might do to the file.
void Sql(const std::string& path, const std::string& statement) {
    sqlite3* database = nullptr;
    // A failed ASSERT leaves only this function. A caller that must not go on has to ask
    // HasFailure() itself.
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_close(database);
}

// The files that a store keeps beside its database, for the tests that look at every byte of it.
std::string AllBytes(const std::string& path) {
    // In write-ahead mode a saved row can sit in the "-wal" file before it reaches the database,
    // so a search of the database alone could miss it.
    return Bytes(path) + Bytes(path + "-wal");
}

// The paths come in directory order, which is unspecified; a test that cares which is which has to
// sort them.
std::vector<std::string> MovedAside(const std::string& path) {
    std::vector<std::string> found;
    const std::filesystem::path file(path);
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        // A log set aside with its database would share the prefix, and counting it would make one
        // damaged store look like two.
        if (name.starts_with(file.filename().string() + ".damaged-") && !name.ends_with("-wal")) {
            found.push_back(entry.path().string());
        }
    }
    return found;
}

// Each case runs on a plain store and on a protected one.
class StoreTest : public testing::TestWithParam<bool> {
protected:
    void Open(PreferenceStore& store) const { store.Open(path, GetParam() ? keyPath : std::string()); }

    const std::string path = DataFolder::File("test.db");
    const std::string keyPath = DataFolder::File("test.key");
};

// Bool() yields false and true, and the lambda turns them into the readable test names Plain and
// Protected.
INSTANTIATE_TEST_SUITE_P(Both, StoreTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Protected" : "Plain"; });

TEST_P(StoreTest, ValuesLastFromTheSaveOn) {
    using namespace std::string_literals;
    // The s suffix keeps the whole length. As a plain C string the text would end at the zero byte
    // and the test would prove nothing about the rest.
    const std::string awkward = "zero \0 byte, é, \xF0\x9F\x9A\x97"s;
    // Longer than SQLite's largest page of 65,536 bytes, so the value has to be spread over
    // several pages.
    const std::string longText(100'000, 'x');
    {
        PreferenceStore store;
        Open(store);
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetFloat("tenth", 0.1f);
        store.SetFloat("negative", -1e-30f);
        store.SetString("empty", "");
        store.SetString("awkward", awkward);
        store.SetString("long", longText);
        store.SetInt("deleted", 5);
        EXPECT_EQ(store.GetInt("min"), INT_MIN);  // at once, before any save
        ASSERT_TRUE(store.Save());

        store.DeleteKey("deleted");
        store.SetInt("max", 7);
        store.SetInt("unsaved", 1);
        ASSERT_TRUE(store.Save());
        // These changes come after the last save and go with the store: "max" must come back as 7
        // and not 8, "unsaved" as 1, and "min" must still exist.
        store.SetInt("max", 8);
        store.SetString("unsaved", "lost");
        store.DeleteKey("min");
    }
    PreferenceStore store;
    Open(store);
    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetInt("max"), 7);
    // 0.1 has no exact binary form, but both sides are the same float, so plain equality shows
    // that no digits were lost on the way.
    EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(store.GetFloat("negative"), -1e-30f);
    EXPECT_TRUE(store.HasKey("empty"));
    // The unused fallback tells a stored empty string from a missing key.
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetString("awkward"), awkward);
    EXPECT_EQ(store.GetString("long"), longText);
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_EQ(store.GetInt("unsaved"), 1);

    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    PreferenceStore reopened;
    Open(reopened);
    EXPECT_FALSE(reopened.HasKey("max"));
    EXPECT_FALSE(reopened.HasKey("awkward"));
}

TEST_P(StoreTest, AnotherKindGivesTheFallback) {
    PreferenceStore store;
    Open(store);
    store.SetInt("number", 3);
    store.SetFloat("real", 2.5f);
    store.SetString("text", "12");
    EXPECT_EQ(store.GetFloat("number", -1), -1);
    EXPECT_EQ(store.GetString("number", "none"), "none");
    EXPECT_EQ(store.FindString("number"), nullptr);
    EXPECT_EQ(store.GetInt("real", -1), -1);
    // Text made of digits is still text and is not parsed into 12.
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetInt("absent", 9), 9);

    // A new kind replaces the old one, and the kind survives the file.
    store.SetString("number", "three");
    ASSERT_TRUE(store.Save());
    PreferenceStore reopened;
    Open(reopened);
    EXPECT_EQ(reopened.GetInt("number", -1), -1);
    EXPECT_EQ(reopened.GetString("number"), "three");
    EXPECT_EQ(reopened.GetFloat("real"), 2.5f);
    EXPECT_EQ(reopened.GetInt("real", -1), -1);
}

TEST(ProtectedStore, HoldsNoNameOrValueInTheClear) {
    const std::string path = DataFolder::File("sealed.db");
    const std::string keyPath = DataFolder::File("sealed.key");
    {
        PreferenceStore store;
        store.Open(path, keyPath);
        store.SetString("playerNickname", "Quintessa");
        store.SetInt("cashBalance", 0x5EC2E7);
        store.SetFloat("bestDistance", 1234.5f);
        ASSERT_TRUE(store.Save());
        // Read while the store is still open, so that whatever still sits in the log is searched
        // too.
        const std::string bytes = AllBytes(path);
        for (const char* clear : {"playerNickname", "Quintessa", "cashBalance", "bestDistance"}) {
            EXPECT_EQ(bytes.find(clear), std::string::npos) << clear;
        }
        // Numbers are searched for as their raw bytes in memory, on a little-endian machine E7 C2
        // 5E 00, which is how an unsealed copy of the int would look.
        const int cash = 0x5EC2E7;
        const float distance = 1234.5f;
        EXPECT_EQ(bytes.find(std::string(reinterpret_cast<const char*>(&cash), sizeof cash)), std::string::npos);
        EXPECT_EQ(bytes.find(std::string(reinterpret_cast<const char*>(&distance), sizeof distance)),
                  std::string::npos);
    }
    struct stat status {};
    ASSERT_EQ(stat(keyPath.c_str(), &status), 0);
    // The mask drops the file type bits; what remains must let the owner alone read and write the
    // key.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(status.st_size, 32);
}

TEST(ProtectedStore, RowsCannotTradePlaces) {
    const std::string path = DataFolder::File("sealed.db");
    const std::string keyPath = DataFolder::File("sealed.key");
    {
        PreferenceStore store;
        store.Open(path, keyPath);
        // Both values are ints sealed under one key, so only a seal that also covers the name can
        // tell that a value sits in the wrong row.
        store.SetInt("cash", 10);
        store.SetInt("gems", 99999);
        ASSERT_TRUE(store.Save());
    }
    // Gives each row the sealed value of the other.
    Sql(path, "UPDATE preferences SET value = (SELECT value FROM preferences p WHERE p.name != preferences.name)");
    test::LogCapture log;
    PreferenceStore store;
    store.Open(path, keyPath);
    // One misplaced value condemns the whole store, not just its own row.
    EXPECT_FALSE(store.HasKey("cash"));
    EXPECT_EQ(MovedAside(path).size(), 1u);
}

// A store at the path that holds "level" and has saved it.
void SaveLevel(const std::string& path, const std::string& keyPath, int level) {
    // The store goes out of scope on return, so the damage that follows is done to files this
    // store no longer uses.
    PreferenceStore store;
    store.Open(path, keyPath);
    store.SetInt("level", level);
    EXPECT_TRUE(store.Save());
}

// One way to spoil a saved store. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores; inflict gets both paths and touches those it needs.
struct Damage {
    const char* name;
    std::function<void(const std::string& path, const std::string& keyPath)> inflict;
};

// GoogleTest finds this by argument-dependent lookup and names the case in its messages instead of
// dumping the struct's bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedStoreTest : public testing::TestWithParam<Damage> {};

// Four cases spoil the database and three the key, all with the same expected outcome. OtherKey
// has the right length of 32 bytes, so it can only be found out by failing to open what the old
// key sealed. TruncatedHeader keeps 50 bytes, half of SQLite's 100-byte header.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStoreTest,
    testing::Values(
        Damage{"NotSqlite", [](const std::string& path, const std::string&) { Overwrite(path, "player=3\n"); }},
        Damage{"TruncatedHeader",
               [](const std::string& path, const std::string&) { Overwrite(path, Bytes(path).substr(0, 50)); }},
        // The header's schema format, which SQLite refuses with a plain error rather than as corruption.
        Damage{"UnsupportedFormat",
               [](const std::string& path, const std::string&) {
                   std::string bytes = Bytes(path);
                   ASSERT_GT(bytes.size(), 48u);
                   // The format is a big-endian number in bytes 44 to 47, so this sets its lowest
                   // byte. It then reads 99, where SQLite knows formats up to 4.
                   bytes[47] = 99;
                   Overwrite(path, bytes);
               }},
        Damage{"ForeignSchema",
               [](const std::string& path, const std::string&) {
                   // The log goes too, or the new database would start beside the log of another.
                   // What Sql then creates is a sound SQLite file with a table that is not the
                   // store's.
                   std::filesystem::remove(path);
                   std::filesystem::remove(path + "-wal");
                   Sql(path, "CREATE TABLE other (x)");
               }},
        Damage{"OtherKey",
               [](const std::string&, const std::string& keyPath) { Overwrite(keyPath, std::string(32, 'k')); }},
        Damage{"KeyOfTheWrongSize",
               [](const std::string&, const std::string& keyPath) { Overwrite(keyPath, "short"); }},
        Damage{"KeyLost", [](const std::string&, const std::string& keyPath) { std::filesystem::remove(keyPath); }}),
    [](const auto& info) { return info.param.name; });

TEST_P(DamagedStoreTest, IsMovedAsideAndAnEmptyOneTakesItsPlace) {
    const std::string path = DataFolder::File("progress-test.db");
    const std::string keyPath = DataFolder::File("progress-test.key");
    SaveLevel(path, keyPath, 12);
    // SaveLevel and inflict can only report a failure, not stop this test. Going on would examine
    // a store that was never saved or never damaged.
    if (HasFailure()) return;
    GetParam().inflict(path, keyPath);
    if (HasFailure()) return;
    // Taken after the damage and before Open, since the file set aside must match the damaged
    // state and not the one first saved.
    const std::string damagedBytes = Bytes(path);

    test::LogCapture log;
    PreferenceStore store;
    store.Open(path, keyPath);
    EXPECT_FALSE(store.HasKey("level"));
    const std::vector<std::string> aside = MovedAside(path);
    ASSERT_EQ(aside.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two binary files.
    EXPECT_TRUE(Bytes(aside[0]) == damagedBytes) << "kept as it was found";
    EXPECT_EQ(log.Count(aside[0]), 1) << "the log says where it went";

    store.SetInt("level", 1);
    ASSERT_TRUE(store.Save());
    PreferenceStore reopened;
    reopened.Open(path, keyPath);
    EXPECT_EQ(reopened.GetInt("level"), 1);
    // Still one: the replacement passed its own reopening and was not taken for damaged in turn.
    EXPECT_EQ(MovedAside(path).size(), 1u);
}

// The header's write version, past which SQLite reads the file but will not write it: what it holds moves to a new
// store, so that the game can save again, and the file is kept aside.
TEST(DamagedStore, WhoseHeaderRefusesWritesHandsItsValuesToANewOne) {
    const std::string path = DataFolder::File("progress-test.db");
    const std::string keyPath = DataFolder::File("progress-test.key");
    SaveLevel(path, keyPath, 12);
    if (HasFailure()) return;
    constexpr std::size_t kWriteVersionAt = 18;
    std::string bytes = Bytes(path);
    // SQLite treats a write version above 2 as read-only. The read version in the next byte is
    // untouched, so the rows can still be read.
    bytes[kWriteVersionAt] = 100;
    Overwrite(path, bytes);

    test::LogCapture log;
    PreferenceStore store;
    store.Open(path, keyPath);
    EXPECT_EQ(store.GetInt("level"), 12);
    EXPECT_EQ(MovedAside(path).size(), 1u);
    // Reading 12 does not show that the new store accepts writes; saving 13 and reopening does.
    store.SetInt("level", 13);
    ASSERT_TRUE(store.Save());
    PreferenceStore reopened;
    reopened.Open(path, keyPath);
    EXPECT_EQ(reopened.GetInt("level"), 13);
}

TEST(DamagedStore, IsNeverOverwrittenByALaterDamage) {
    const std::string path = DataFolder::File("twice.db");
    // The second round spoils the same path right after the first, so the names given to the files
    // set aside must differ even for damage in quick succession.
    for (int time = 0; time < 2; ++time) {
        Overwrite(path, "garbage " + std::to_string(time));
        PreferenceStore store;
        store.Open(path);
    }
    std::vector<std::string> aside = MovedAside(path);
    ASSERT_EQ(aside.size(), 2u);
    // Sorted by content, which makes index 0 the first round whatever the files are called.
    std::sort(aside.begin(), aside.end(), [](const auto& a, const auto& b) { return Bytes(a) < Bytes(b); });
    EXPECT_EQ(Bytes(aside[0]), "garbage 0");
    EXPECT_EQ(Bytes(aside[1]), "garbage 1");
}

TEST(UnusableStore, IsLeftAloneAndTheGameGoesOn) {
    const std::string path = DataFolder::File("kept.db");
    const std::string keyPath = DataFolder::File("kept.key");
    SaveLevel(path, keyPath, 12);
    if (HasFailure()) return;
    const std::string before = AllBytes(path);
    // A key that cannot be read is not a wrong key: nothing may be replaced on its account.
    std::filesystem::remove(keyPath);
    // A directory exists at the key's path but cannot be read as a file. This differs from
    // KeyLost, where the key is absent and the store is replaced.
    std::filesystem::create_directory(keyPath);

    test::LogCapture log;
    PreferenceStore store;
    store.Open(path, keyPath);
    EXPECT_EQ(log.Count("cannot be used"), 1);
    EXPECT_FALSE(store.HasKey("level"));
    store.SetInt("level", 1);
    EXPECT_EQ(store.GetInt("level"), 1) << "it still works in memory";
    // Save must admit that nothing was written, although the value can be read back from memory.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(AllBytes(path) == before);
    EXPECT_TRUE(MovedAside(path).empty());
}

TEST_P(StoreTest, AFailedSaveKeepsTheOldDataAndTriesAgain) {
    PreferenceStore store;
    Open(store);
    store.SetInt("coins", 100);
    store.SetString("car", "old");
    ASSERT_TRUE(store.Save());

    // Larger than anything written so far, so it must grow the files.
    store.SetString("car", std::string(4'000'000, 'n'));
    store.SetInt("coins", 200);
    store.DeleteKey("absent");
    {
        test::LogCapture log;
        // The limit is a quarter of the new text, so the save fails for want of room. It ends with
        // the block, which gives the later retry space.
        const test::FileSizeLimit full(1'000'000);
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(log.Count("failed"), 1);
        EXPECT_EQ(log.Count(path), 1);
    }
    EXPECT_EQ(store.GetInt("coins"), 200) << "the changes stay in memory";
    {
        // Opened while the first store still holds its unsaved changes. The new "coins" alone
        // would have fitted under the limit, so finding 200 here would mean that half a save got
        // through.
        PreferenceStore other;
        Open(other);
        EXPECT_EQ(other.GetInt("coins"), 100);
        EXPECT_EQ(other.GetString("car"), "old");
    }
    // Nothing is set again before this call, so the store itself must remember what the failed
    // save left unwritten.
    EXPECT_TRUE(store.Save());
    PreferenceStore reopened;
    Open(reopened);
    EXPECT_EQ(reopened.GetInt("coins"), 200);
    EXPECT_EQ(reopened.GetString("car").size(), 4'000'000u);
}

TEST(PreferenceStores, AreOpenInTheDataFolder) {
    PlainPrefs().SetString("quality", "high");
    ProtectedPrefs().SetInt("cash", 5);
    ASSERT_TRUE(PlainPrefs().Save());
    ASSERT_TRUE(ProtectedPrefs().Save());
    EXPECT_NE(AllBytes(DataFolder::File("prefs.db")).find("quality"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(DataFolder::File("progress.key")));
    EXPECT_EQ(AllBytes(DataFolder::File("progress.db")).find("cash"), std::string::npos);
    // Without this, a wrong file name would read as empty and pass the search above.
    EXPECT_NE(AllBytes(DataFolder::File("progress.db")).size(), 0u);
}

// A full disk at start: the progress is there, but SQLite cannot make what it needs beside it to read it. An empty
// record in its place would show the player nothing of what they had, so the start stops with a sentence instead, and
// the store is left as it was for the next start.
TEST(PreferenceStores, ProgressThatCannotBeOpenedStopsTheStart) {
    ProtectedPrefs().SetInt("cash", 5);
    ASSERT_TRUE(ProtectedPrefs().Save());
    const std::string path = DataFolder::File("progress.db");
    const std::string keyPath = DataFolder::File("progress.key");
    // Nothing holds the store open any more.
    ProtectedPrefs().Open(DataFolder::File("elsewhere.db"), DataFolder::File("elsewhere.key"));
    PlainPrefs().Open(DataFolder::File("elsewhere-plain.db"));
    const std::string before = AllBytes(path);
    {
        // With a limit of zero no file can grow, while existing bytes can still be read.
        const test::FileSizeLimit full(0);
        try {
            OpenPreferenceStores();
            ADD_FAILURE() << "the game started on an empty record";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(path));
        }
    }
    EXPECT_TRUE(AllBytes(path) == before);
    EXPECT_TRUE(MovedAside(path).empty());
    // The limit is gone, and the same files open with their value intact.
    PreferenceStore again;
    again.Open(path, keyPath);
    EXPECT_EQ(again.GetInt("cash"), 5);
}

}  // namespace
}  // namespace dravelin
