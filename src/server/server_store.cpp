/*
 * Keeps accounts, backups, rewards, weekly scores and prize claims in SQLite through short-lived
 * prepared statements. Callers use public id numbers, which are shifted to row ids on the way in
 * and back on the way out. Opening checks the file first, then sets the log mode and the tables,
 * and last starts a background thread with its own connection that moves committed changes from
 * the log into the data file. Changes commit one by one unless a batch is open on the store's
 * connection. SQLite failures surface as exceptions, while a taken name or a repeated claim is an
 * ordinary false.
 */
#include "server/server_store.h"

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "net/token.h"

namespace dravelin {
namespace {

// Id numbers are shown to players; they start high enough to look like one.
constexpr std::int64_t kFirstIdNumber = 100000;
constexpr std::size_t kUserIdBytes = 16;
// The store and the checkpointer are two connections to one file; each waits this long for a lock
// held by the other before SQLite reports it busy.
constexpr int kBusyMilliseconds = 2000;
constexpr auto kCheckpointPeriod = std::chrono::seconds(1);
constexpr int kBackupsKept = 5;
constexpr std::size_t kPlaceholderNameBytes = 7;

// Runs at each opening. IF NOT EXISTS leaves present tables exactly as they are, so a column added
// here does not reach a file that already has the table. The primary keys of scores and claims
// allow one row per week, mode and account, which the upsert and the claim below rely on.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    key TEXT NOT NULL UNIQUE,
    user_id TEXT NOT NULL UNIQUE,
    username TEXT NOT NULL UNIQUE COLLATE NOCASE,
    game_data TEXT,
    save_number INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS backups (
    id INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts(id),
    game_data TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS social_rewards (
    account INTEGER NOT NULL REFERENCES accounts(id),
    reward TEXT NOT NULL,
    PRIMARY KEY (account, reward)
);
CREATE TABLE IF NOT EXISTS scores (
    week TEXT NOT NULL,
    mode TEXT NOT NULL,
    account INTEGER NOT NULL REFERENCES accounts(id),
    score INTEGER NOT NULL,
    reached REAL NOT NULL,
    PRIMARY KEY (week, mode, account)
);
CREATE TABLE IF NOT EXISTS claims (
    week TEXT NOT NULL,
    mode TEXT NOT NULL,
    account INTEGER NOT NULL REFERENCES accounts(id),
    PRIMARY KEY (week, mode, account)
);
)";

// One prepared statement; its values are always bound, never pasted into the text.
class Statement {
public:
    // When preparing fails the destructor does not run, but SQLite leaves statement_ null then, so
    // nothing is left to finalize.
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) Fail();
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::int64_t value) {
        sqlite3_bind_int64(statement_, index, value);
        return *this;
    }
    Statement& Bind(int index, double value) {
        sqlite3_bind_double(statement_, index, value);
        return *this;
    }
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so a temporary string may be
    // bound, as Create does. Parameter indexes start at 1, unlike the column indexes of the
    // readers below, which start at 0.
    Statement& Bind(int index, std::string_view value) {
        sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        return *this;
    }

    // True while there is a row.
    bool Step() {
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW) return true;
        // A change without result rows ends in SQLITE_DONE at its first step, so callers that only
        // write can ignore the returned false; a broken constraint throws here.
        if (result != SQLITE_DONE) Fail();
        return false;
    }
    // For changes that may hit a unique rule: false when they did.
    bool TryStep() {
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_DONE || result == SQLITE_ROW) return true;
        // Extended result codes are not switched on for this connection, so this one value covers
        // every kind of constraint, not just the unique ones.
        if (result == SQLITE_CONSTRAINT) return false;
        Fail();
        return false;
    }

    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
    bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
    // The text is fetched before its byte count, so that the count belongs to the UTF-8 form. NULL
    // reads as an empty string; where the difference matters, ask IsNull first.
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
    }

private:
    [[noreturn]] void Fail() const { throw std::runtime_error(std::string("server data: ") + sqlite3_errmsg(db_)); }

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// ReadAccount reads these columns by position, so their order here and the indexes there must
// change together.
#define DRAVELIN_ACCOUNT_COLUMNS "SELECT id, user_id, username, game_data, save_number FROM accounts "
constexpr const char* kAccountByKey = DRAVELIN_ACCOUNT_COLUMNS "WHERE key = ?";
constexpr const char* kAccountById = DRAVELIN_ACCOUNT_COLUMNS "WHERE id = ?";
#undef DRAVELIN_ACCOUNT_COLUMNS

// Needs a row on which Step has just returned true. Row 1 becomes id number 100001. A NULL record
// leaves gameData unset, which differs from a stored empty text.
Account ReadAccount(const Statement& row) {
    Account account;
    account.idNumber = kFirstIdNumber + row.Integer(0);
    account.userId = row.Text(1);
    account.username = row.Text(2);
    if (!row.IsNull(3)) account.gameData = row.Text(3);
    account.saveNumber = row.Integer(4);
    return account;
}

// The inverse of the shift in ReadAccount: 100001 gives row 1. A number of 100000 or less gives
// zero or a negative row, which matches no account, since SQLite numbers new rows from 1.
std::int64_t RowId(std::int64_t idNumber) {
    return idNumber - kFirstIdNumber;
}

// Read before anything is written, so that damaged data is found as it was left.
void CheckIntact(sqlite3* db, const std::string& path) {
    // A plain handle instead of Statement, whose exception would lose the result code that tells
    // damage from other failures.
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(check);
    const auto* verdict = code == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
    // Copied before the finalize below, which frees the verdict's text. Without a row, the
    // connection's error message takes its place.
    const std::string found = verdict ? verdict : sqlite3_errmsg(db);
    sqlite3_finalize(check);
    // The low byte is the primary code, should an extended one come back: 779, a corrupt index,
    // gives 11, which is SQLITE_CORRUPT.
    const int primary = code & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || (code == SQLITE_ROW && found != "ok")) {
        throw ServerDataDamaged("the server's data file " + path + " is damaged: " + found);
    }
    // A lock held too long or a read error says nothing about the content, so it is not reported
    // as damage.
    if (code != SQLITE_ROW) throw std::runtime_error("the server's data file " + path + " cannot be read: " + found);
}

}  // namespace

namespace {

// Writes the log of committed changes into the data file and makes both durable, away from the thread that answers
// players: a commit only writes the log, which survives the server being killed, and never waits for the disk.
class Checkpointer {
public:
    explicit Checkpointer(const std::string& path) {
        // No SQLITE_OPEN_CREATE: the store has already made the file by the time this connection
        // opens.
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
            // SQLite can hand back a handle even when opening fails, and it must still be closed.
            // With db_ null and no thread started, the destructor has nothing to join or close.
            sqlite3_close(db_);
            db_ = nullptr;
            return;
        }
        sqlite3_busy_timeout(db_, kBusyMilliseconds);
        thread_ = std::thread([this] { Run(); });
    }
    ~Checkpointer() {
        {
            // The flag changes under the mutex, so the thread cannot check it, miss the wake-up
            // and then sleep on.
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
        if (db_) {
            // Only after the join, when the thread no longer uses the connection. TRUNCATE moves
            // what is left of the log and cuts its file to zero length, if no other connection
            // prevents it.
            sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
            sqlite3_close(db_);
        }
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        // Waits out one period, or returns true at once when stop_ is set, which ends the loop.
        while (!wake_.wait_for(lock, kCheckpointPeriod, [this] { return stop_; })) {
            // The mutex is free during the disk work, so the destructor can set stop_ meanwhile.
            // PASSIVE waits for no reader or writer; what it cannot move yet is left for a later
            // round.
            lock.unlock();
            sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
        }
    }

    // A connection of its own: a FULLMUTEX connection serializes its calls, so sharing the store's
    // would make answers wait for the checkpoint.
    sqlite3* db_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    // Guarded by mutex_.
    bool stop_ = false;
};

}  // namespace

struct ServerStore::Impl {
    sqlite3* db = nullptr;
    std::unique_ptr<Checkpointer> checkpointer;

    // For fixed SQL without values; one string may hold several statements separated by
    // semicolons. SQLite allocates the error message, so it is copied and then freed before the
    // throw.
    void Run(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string text = message ? message : "unknown failure";
            sqlite3_free(message);
            throw std::runtime_error("server data: " + text);
        }
    }
};

ServerStore::ServerStore(const std::string& path) : impl_(std::make_unique<Impl>()) {
    if (sqlite3_open_v2(path.c_str(), &impl_->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string message = impl_->db ? sqlite3_errmsg(impl_->db) : "no memory";
        sqlite3_close(impl_->db);
        throw std::runtime_error("the server's data file " + path + " cannot be opened: " + message);
    }
    sqlite3_busy_timeout(impl_->db, kBusyMilliseconds);
    try {
        CheckIntact(impl_->db, path);
        // With WAL and NORMAL, a commit appends to the log without a sync, and the zero turns off
        // SQLite's own checkpoints, which would otherwise run inside some commits. Foreign keys
        // are enforced per connection, so this has to be set at each opening.
        impl_->Run(
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0; "
            "PRAGMA foreign_keys=ON;");
        impl_->Run(kSchema);
    } catch (...) {
        // The destructor does not run for a store whose constructor throws, so the connection is
        // closed here.
        sqlite3_close(impl_->db);
        throw;
    }
    // Last, once the file exists, has passed the check and is in WAL mode.
    impl_->checkpointer = std::make_unique<Checkpointer>(path);
}

ServerStore::~ServerStore() {
    // Joins the background thread and finishes its last checkpoint while the store's connection is
    // still open.
    impl_->checkpointer.reset();
    sqlite3_close(impl_->db);
}

std::optional<Account> ServerStore::Find(std::string_view key) {
    Statement row(impl_->db, kAccountByKey);
    row.Bind(1, key);
    if (!row.Step()) return std::nullopt;
    return ReadAccount(row);
}

std::optional<Account> ServerStore::FindByIdNumber(std::int64_t idNumber) {
    Statement row(impl_->db, kAccountById);
    row.Bind(1, RowId(idNumber));
    if (!row.Step()) return std::nullopt;
    return ReadAccount(row);
}

// A key that is already present breaks its unique rule, and the insert throws. The first account
// of a new file gets row 1, so without a usable name it becomes "Driver100001".
Account ServerStore::Create(std::string_view key, std::string_view username) {
    const std::string userId = RandomHex(kUserIdBytes);
    // A random name first: the id number is known only once the row is there.
    Statement insert(impl_->db, "INSERT INTO accounts (key, user_id, username) VALUES (?, ?, ?)");
    insert.Bind(1, key).Bind(2, userId).Bind(3, "#" + RandomHex(kPlaceholderNameBytes)).Step();
    // Read straight after the insert, because a later insert on this connection would replace the
    // value.
    const std::int64_t idNumber = kFirstIdNumber + sqlite3_last_insert_rowid(impl_->db);
    if (username.empty() || !Rename(idNumber, username)) Rename(idNumber, "Driver" + std::to_string(idNumber));
    return *FindByIdNumber(idNumber);
}

// Stores the save number as given, without comparing it to the old one; that decision belongs to
// the caller. An unknown id number changes no row and raises no error.
void ServerStore::SaveData(std::int64_t idNumber, std::string_view gameData, std::int64_t saveNumber) {
    Statement update(impl_->db, "UPDATE accounts SET game_data = ?, save_number = ? WHERE id = ?");
    update.Bind(1, gameData).Bind(2, saveNumber).Bind(3, RowId(idNumber)).Step();
}

void ServerStore::ClearData(std::int64_t idNumber) {
    // A savepoint, so that it nests inside a batch.
    impl_->Run("SAVEPOINT clear_data");
    try {
        // An account without a record adds no backup, so clearing twice does not push an older
        // copy out.
        if (const auto account = FindByIdNumber(idNumber); account && account->gameData) {
            Backup(idNumber, *account->gameData);
        }
        Statement update(impl_->db, "UPDATE accounts SET game_data = NULL, save_number = 0 WHERE id = ?");
        update.Bind(1, RowId(idNumber)).Step();
        impl_->Run("RELEASE clear_data");
    } catch (...) {
        // ROLLBACK TO undoes the changes but leaves the savepoint open; RELEASE then removes it,
        // and an enclosing batch goes on.
        impl_->Run("ROLLBACK TO clear_data; RELEASE clear_data");
        throw;
    }
}

// IMMEDIATE takes the write lock now, so waiting for another writer happens here and not at the
// first change. Batches do not nest: a second BEGIN fails and throws.
void ServerStore::BeginBatch() {
    impl_->Run("BEGIN IMMEDIATE");
}

void ServerStore::CommitBatch() {
    if (!InBatch()) throw std::runtime_error("server data: the batch was undone by a failure inside it");
    try {
        impl_->Run("COMMIT");
    } catch (...) {
        // A failed commit may have undone the batch itself; the first failure is the one to tell.
        if (InBatch()) sqlite3_exec(impl_->db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool ServerStore::InBatch() const {
    // SQLite turns autocommit off while a transaction is open and on again once it is committed or
    // rolled back, even when it did the rollback itself.
    return sqlite3_get_autocommit(impl_->db) == 0;
}

void ServerStore::Backup(std::int64_t idNumber, std::string_view gameData) {
    Statement insert(impl_->db, "INSERT INTO backups (account, game_data) VALUES (?, ?)");
    insert.Bind(1, RowId(idNumber)).Bind(2, gameData).Step();
    // Newer backups have higher ids, so with backups 1 to 6 of one account the inner query keeps 6
    // to 2 and row 1 goes. Other accounts' rows are untouched.
    Statement trim(impl_->db,
                   "DELETE FROM backups WHERE account = ?1 AND id NOT IN "
                   "(SELECT id FROM backups WHERE account = ?1 ORDER BY id DESC LIMIT ?2)");
    trim.Bind(1, RowId(idNumber)).Bind(2, static_cast<std::int64_t>(kBackupsKept)).Step();
}

// An account may take its own name in another case, since a row does not conflict with itself.
// True also comes back when no account has the id number, as updating no rows succeeds.
bool ServerStore::Rename(std::int64_t idNumber, std::string_view username) {
    Statement update(impl_->db, "UPDATE accounts SET username = ? WHERE id = ?");
    return update.Bind(1, username).Bind(2, RowId(idNumber)).TryStep();
}

void ServerStore::AddSocialRewards(std::int64_t idNumber, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        // A reward the account already has is skipped. OR IGNORE does not cover foreign keys, so
        // an id number without an account still throws.
        Statement insert(impl_->db, "INSERT OR IGNORE INTO social_rewards (account, reward) VALUES (?, ?)");
        insert.Bind(1, RowId(idNumber)).Bind(2, key).Step();
    }
}

std::vector<std::string> ServerStore::SocialRewards(std::int64_t idNumber) {
    // Rows are numbered as they are inserted, so the rewards come back in the order they were
    // first added.
    Statement rows(impl_->db, "SELECT reward FROM social_rewards WHERE account = ? ORDER BY rowid");
    rows.Bind(1, RowId(idNumber));
    std::vector<std::string> keys;
    while (rows.Step()) keys.push_back(rows.Text(0));
    return keys;
}

void ServerStore::SubmitScore(std::string_view week, std::string_view mode, std::int64_t idNumber, std::int64_t score,
                              double atUnixSeconds) {
    // With 900 stored as reached at 50, another 900 at 60 fails the WHERE and leaves the row
    // alone, while 950 at 60 replaces both score and time.
    Statement upsert(impl_->db,
                     "INSERT INTO scores (week, mode, account, score, reached) VALUES (?, ?, ?, ?, ?) "
                     "ON CONFLICT (week, mode, account) DO UPDATE SET score = excluded.score, "
                     "reached = excluded.reached WHERE excluded.score > scores.score");
    upsert.Bind(1, week).Bind(2, mode).Bind(3, RowId(idNumber)).Bind(4, score).Bind(5, atUnixSeconds).Step();
}

std::vector<BoardRow> ServerStore::Board(std::string_view week, std::string_view mode, int limit) {
    // Ties go to the earlier time, then to the lower account. Position counts by the same order,
    // so the two must change together.
    Statement rows(impl_->db,
                   "SELECT s.account, a.username, s.score FROM scores s JOIN accounts a ON a.id = s.account "
                   "WHERE s.week = ? AND s.mode = ? ORDER BY s.score DESC, s.reached, s.account LIMIT ?");
    rows.Bind(1, week).Bind(2, mode).Bind(3, static_cast<std::int64_t>(limit));
    std::vector<BoardRow> board;
    while (rows.Step()) board.push_back({kFirstIdNumber + rows.Integer(0), rows.Text(1), rows.Integer(2)});
    return board;
}

std::optional<std::pair<int, std::int64_t>> ServerStore::Position(std::string_view week, std::string_view mode,
                                                                  std::int64_t idNumber) {
    Statement own(impl_->db, "SELECT score, reached FROM scores WHERE week = ? AND mode = ? AND account = ?");
    own.Bind(1, week).Bind(2, mode).Bind(3, RowId(idNumber));
    if (!own.Step()) return std::nullopt;
    const std::int64_t score = own.Integer(0);
    // Counts the rows ahead of the player's own: with 950, then 900 at time 50 and 900 at time 60,
    // the last has two ahead and gets place 3. COUNT yields one row even for zero, so the result
    // of Step needs no check.
    Statement ahead(impl_->db,
                    "SELECT COUNT(*) FROM scores s, scores me WHERE me.week = ?1 AND me.mode = ?2 AND "
                    "me.account = ?3 AND s.week = ?1 AND s.mode = ?2 AND (s.score > me.score OR "
                    "(s.score = me.score AND (s.reached < me.reached OR "
                    "(s.reached = me.reached AND s.account < me.account))))");
    ahead.Bind(1, week).Bind(2, mode).Bind(3, RowId(idNumber));
    ahead.Step();
    return std::make_pair(static_cast<int>(ahead.Integer(0)) + 1, score);
}

std::map<std::string, std::int64_t> ServerStore::Scores(std::string_view week, std::int64_t idNumber) {
    // The primary key allows one score per mode here, so no map entry is overwritten; modes
    // without a score are absent.
    Statement rows(impl_->db, "SELECT mode, score FROM scores WHERE week = ? AND account = ?");
    rows.Bind(1, week).Bind(2, RowId(idNumber));
    std::map<std::string, std::int64_t> scores;
    while (rows.Step()) scores[rows.Text(0)] = rows.Integer(1);
    return scores;
}

bool ServerStore::Claim(std::string_view week, std::string_view mode, std::int64_t idNumber) {
    Statement insert(impl_->db, "INSERT OR IGNORE INTO claims (week, mode, account) VALUES (?, ?, ?)");
    insert.Bind(1, week).Bind(2, mode).Bind(3, RowId(idNumber)).Step();
    // An ignored insert changes no row. Test and claim are thus one statement, and of two calls
    // for the same prize only the first gets true.
    return sqlite3_changes(impl_->db) == 1;
}

// Only looks; to hand out a prize, go by the result of Claim, which also records it.
bool ServerStore::Claimed(std::string_view week, std::string_view mode, std::int64_t idNumber) {
    Statement row(impl_->db, "SELECT 1 FROM claims WHERE week = ? AND mode = ? AND account = ?");
    row.Bind(1, week).Bind(2, mode).Bind(3, RowId(idNumber));
    return row.Step();
}

}  // namespace dravelin
