#include <filesystem>
#include <thread>

#include "engine/host/data_folder.h"
#include "player.h"
#include "server/server_store.h"
#include "support/file_size_limit.h"
#include "support/harness.h"

namespace dravelin {
namespace {

// A full disk in the middle of a batch: SQLite may undo the whole batch at once. The store then says that it is no
// longer in one, so that nothing answered in it counts as kept, and a commit fails without hiding why.
TEST(ServerStore, ABatchThatTheDiskUndidIsKnownAsUndone) {
    const std::string path = DataFolder::File("server.db");
    ServerStore store(path);
    const Account first = store.Create("key-1", "First");
    store.SaveData(first.idNumber, "small", 1);

    store.BeginBatch();
    EXPECT_TRUE(store.InBatch());
    store.SaveData(first.idNumber, "kept in the batch", 2);
    {
        const test::FileSizeLimit full(1 << 20);
        EXPECT_THROW(store.SaveData(first.idNumber, std::string(4 << 20, 'x'), 3), std::runtime_error);
    }
    if (!store.InBatch()) {
        try {
            store.CommitBatch();
            ADD_FAILURE() << "an undone batch was committed";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("undone"));
        }
    } else {
        store.CommitBatch();
    }
    // Whichever way SQLite chose, the store is usable again and holds one whole state.
    const std::optional<Account> read = ServerStore(path).FindByIdNumber(first.idNumber);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->gameData == "small" || read->gameData == "kept in the batch") << *read->gameData;
    EXPECT_EQ(read->saveNumber, read->gameData == "small" ? 1 : 2);
    store.BeginBatch();
    store.SaveData(first.idNumber, "after", 4);
    store.CommitBatch();
    EXPECT_EQ(store.FindByIdNumber(first.idNumber)->gameData, "after");
}

// Three saves in one poll share a batch, and the middle one cannot fit on the disk. Each answer then tells the truth:
// a save answered as failed changed nothing, and one answered as saved was kept.
TEST(ServerStore, EveryAnswerOfABatchThatTheDiskUndidTellsTheTruth) {
    test::ServerUnderTest local;
    std::vector<std::unique_ptr<test::Player>> players;
    for (const char* name : {"first", "second", "third"}) {
        players.push_back(local.NewPlayer(name));
        ASSERT_TRUE(players.back()->Join());
        ASSERT_TRUE(players.back()->Ask("GET_USER"));
        ASSERT_EQ((*players.back()->Ask("SET_USER", test::Upload(R"({"Cash":1})", 1)))["status"], Json(1));
    }

    const std::string big = R"({"Cash":2,"Filler":")" + std::string(512 << 10, 'x') + "\"}";
    const std::string records[] = {R"({"Cash":2})", big, R"({"Cash":3})"};
    std::vector<std::optional<Json>> replies(3);
    for (std::size_t i = 0; i < 3; ++i) {
        test::Player& player = *players[i];
        ASSERT_TRUE(player.client.Emit("SET_USER", player.WithIdentity(test::Upload(records[i], 2)),
                                       [&replies, i](const Json::Array& arguments) { replies[i] = arguments.at(0); }));
        ASSERT_TRUE(player.client.Flush(5));
    }
    // All three are on their way before the server next reads.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    {
        // Room for the small saves, not for the big one.
        const std::string path = DataFolder::File("server.db");
        const auto Size = [](const std::string& file) {
            std::error_code missing;
            const auto size = std::filesystem::file_size(file, missing);
            return missing ? 0 : size;
        };
        const test::FileSizeLimit full(std::max(Size(path), Size(path + "-wal")) + (128 << 10));
        ASSERT_TRUE(test::Await([&] { return replies[0] && replies[1] && replies[2]; }));
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<Json> stored = players[i]->Ask("GET_USER");
        ASSERT_TRUE(stored);
        const bool kept = (*stored)["game_data"] == Json(records[i]);
        const bool saved = (*replies[i])["status"] == Json(1);
        EXPECT_EQ(kept, saved) << "save " << i << " was answered " << replies[i]->Dump().substr(0, 200)
                               << (kept ? ", but it was kept" : ", but it was not kept");
    }
    EXPECT_NE((*replies[1])["status"], Json(1)) << "the save that did not fit was answered as saved";
}

}  // namespace
}  // namespace dravelin
