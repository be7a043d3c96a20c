#include <filesystem>
#include <fstream>

#include "app/online_start.h"
#include "engine/core/files.h"
#include "engine/host/data_folder.h"
#include "server/server_store.h"
#include "support/harness.h"

namespace dravelin {
namespace {

// The server's data as a crash, a full disk or a stray write may leave it.
enum class Damage { NotADatabase, BrokenPage };

void Damaged(const std::string& path, Damage damage) {
    if (damage == Damage::NotADatabase) {
        ASSERT_TRUE(WritePrivateFile(path, std::string(8192, '\x5a')));
        return;
    }
    {
        ServerStore store(path);
        for (int player = 0; player < 200; ++player) store.Create("key-" + std::to_string(player), "");
    }
    // The second page on holds the accounts' rows and indexes: every byte of it overwritten, the header kept.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(4096);
    const std::string junk(4096 * 3, '\x5a');
    file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

class BuiltInServer : public testing::TestWithParam<Damage> {};

// The built-in server's data is a copy of what the game keeps itself; damaged, it is kept aside and a new one serves,
// rather than leaving the game offline for good.
TEST_P(BuiltInServer, StartsAfreshBesideDamagedData) {
    const std::string path = DataFolder::File("server.db");
    Damaged(path, GetParam());
    const std::optional<std::string> damagedBytes = ReadFile(path);

    StartOnline(Settings{});
    EXPECT_NE(BuiltInRelayPort(), 0) << "the built-in server did not start";

    int asideCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
        if (!entry.path().filename().string().starts_with("server.db.damaged-")) continue;
        if (entry.path().string().ends_with("-wal")) continue;
        ++asideCount;
        EXPECT_EQ(ReadFile(entry.path().string()), damagedBytes) << "the damaged data was not kept as it was";
    }
    EXPECT_EQ(asideCount, 1);
    ServerStore fresh(path);
    EXPECT_FALSE(fresh.Find("key-1")) << "a new store holds no accounts";
}

INSTANTIATE_TEST_SUITE_P(Damages, BuiltInServer, testing::Values(Damage::NotADatabase, Damage::BrokenPage));

}  // namespace
}  // namespace dravelin
