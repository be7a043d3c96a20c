#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

// A player's account as the server keeps it. The key (the sign-in id that the player presents) and `userId` are
// the player's secrets: they go to their owner alone and are never logged. `idNumber` is public.
struct Account {
    std::int64_t idNumber = 0;
    std::string userId;
    std::string username;
    std::optional<std::string> gameData;  // The player's whole record, as uploaded.
    std::int64_t saveNumber = 0;
};

struct BoardRow {
    std::int64_t idNumber = 0;
    std::string username;
    std::int64_t score = 0;
};

// The file holds something other than the server's data, or data that SQLite finds broken.
class ServerDataDamaged : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The server's data in one SQLite file. Every change is committed before the call returns, so what was answered
// survives the process being killed; inside a batch, changes are committed together when the batch ends, and
// whoever answers for them waits for that.
class ServerStore {
public:
    // Throws ServerDataDamaged when the file is damaged, std::runtime_error when it cannot be opened or made.
    explicit ServerStore(const std::string& path);
    ~ServerStore();
    ServerStore(const ServerStore&) = delete;
    ServerStore& operator=(const ServerStore&) = delete;

    // One commit for many changes. CommitBatch throws std::runtime_error, the changes undone, when it fails.
    void BeginBatch();
    void CommitBatch();
    // False once a batch was undone whole, as SQLite does on some failures of a change inside it (a full disk): nothing
    // of it was kept, and the changes after it would be committed one by one.
    bool InBatch() const;

    std::optional<Account> Find(std::string_view key);
    std::optional<Account> FindByIdNumber(std::int64_t idNumber);
    // A new account named `username`, or after its id number when that name is taken.
    Account Create(std::string_view key, std::string_view username);

    void SaveData(std::int64_t idNumber, std::string_view gameData, std::int64_t saveNumber);
    // Keeps the copy as a backup and forgets it, so that the player starts anew.
    void ClearData(std::int64_t idNumber);
    void Backup(std::int64_t idNumber, std::string_view gameData);
    // False when another account has that name, ignoring the case of ASCII letters.
    bool Rename(std::int64_t idNumber, std::string_view username);

    void AddSocialRewards(std::int64_t idNumber, const std::vector<std::string>& keys);
    std::vector<std::string> SocialRewards(std::int64_t idNumber);

    // Keeps the higher of the old and the new score; a tie keeps the earlier.
    void SubmitScore(std::string_view week, std::string_view mode, std::int64_t idNumber, std::int64_t score,
                     double atUnixSeconds);
    std::vector<BoardRow> Board(std::string_view week, std::string_view mode, int limit);
    // The place (from 1) and the score, when the player is on that board.
    std::optional<std::pair<int, std::int64_t>> Position(std::string_view week, std::string_view mode,
                                                         std::int64_t idNumber);
    std::map<std::string, std::int64_t> Scores(std::string_view week, std::int64_t idNumber);

    // False when the prize was claimed before.
    bool Claim(std::string_view week, std::string_view mode, std::int64_t idNumber);
    bool Claimed(std::string_view week, std::string_view mode, std::int64_t idNumber);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dravelin
