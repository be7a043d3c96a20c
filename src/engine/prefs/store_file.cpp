/*
 * Keeps preferences as rows of a SQLite table, plain or, when a key is given, sealed by
 * StoreCipher. The constructor checks with reads alone that the file is a store, then turns on the
 * write-ahead log and creates the table in a new file. Load turns the rows into values and refuses
 * the whole file if one is wrong; Write saves the changed keys in a single transaction.
 * StoreDamaged tells the caller that the contents cannot be used, whereas std::runtime_error
 * stands for other faults, such as a locked file.
 */
#include "engine/prefs/store_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

#include "engine/prefs/store_cipher.h"

namespace dravelin {
namespace {

// Marks the file as one of ours, and its layout.
constexpr int kApplicationId = 0x44525650;
constexpr int kSchemaVersion = 1;
constexpr int kBusyMilliseconds = 2000;

// These numbers are stored in the kind column. They must also follow the order of types in
// PreferenceStore::Value, because Write stores the variant's index.
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

bool IsDamage(int code) {
    // Extended codes keep the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Statements that are prepared, stepped and finalized on the spot.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        code_ = sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Prepared() const { return code_ == SQLITE_OK; }
    int Code() const { return code_; }
    sqlite3_stmt* operator*() const { return statement_; }

    // True while there is a row; Code() tells a failure from the end.
    bool Step() {
        // After a failed prepare there is nothing to step, and Code() still holds the error of the
        // prepare.
        if (!statement_) return false;
        code_ = sqlite3_step(statement_);
        return code_ == SQLITE_ROW;
    }
    // The reset lets Write bind and run the same statement again for the next key, while code_
    // keeps the result of the step.
    bool Run() {
        Step();
        const bool done = code_ == SQLITE_DONE || code_ == SQLITE_ROW;
        sqlite3_reset(statement_);
        return done;
    }
    std::string Error() const { return sqlite3_errmsg(database_); }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
    int code_ = SQLITE_OK;
};

// The message comes from the connection, so this has to run before the connection is closed.
[[noreturn]] void Fail(sqlite3* database, int code, std::string_view what) {
    const std::string message = fmt::format("{}: {}", what, sqlite3_errmsg(database));
    if (IsDamage(code)) throw StoreDamaged(message);
    throw std::runtime_error(message);
}

void Execute(sqlite3* database, const char* sql) {
    const int code = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) Fail(database, code, sql);
}

// A pragma's single value. These read the file to see whether it is ours, so a plain error too means that SQLite cannot
// make sense of it (a format it does not know, a schema it cannot parse): damage like a corrupt page, not a passing
// fault that would leave the store unused for good.
std::string Query(sqlite3* database, const char* sql) {
    Statement statement(database, sql);
    if (!statement.Step()) {
        if ((statement.Code() & 0xff) == SQLITE_ERROR) {
            throw StoreDamaged(fmt::format("{}: {}", sql, sqlite3_errmsg(database)));
        }
        Fail(database, statement.Code(), sql);
    }
    // This text belongs to the statement, and is copied into the result before the statement is
    // finalized.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(*statement, 0));
    return text ? text : "";
}

// Copies by length, so zero bytes inside hashes and sealed values survive. SQLite gives a null
// pointer for an empty blob, which becomes an empty string.
std::string Text(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                 : std::string();
}

// Sealed values keep numbers as four little-endian bytes.
std::string PackedBytes(const PreferenceStore::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // The int 258 (0x0102) becomes the bytes 02 01 00 00, and the float 1 (0x3f800000) becomes 00
    // 00 80 3f.
    const std::uint32_t bits = std::holds_alternative<int>(value)
                                   ? static_cast<std::uint32_t>(std::get<int>(value))
                                   : std::bit_cast<std::uint32_t>(std::get<float>(value));
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((bits >> shift) & 0xff));
    return bytes;
}

std::optional<PreferenceStore::Value> Unpacked(int kind, const std::string& bytes) {
    if (kind == kString) return bytes;
    // The kind and the bytes come from the file, so a number of any other length is refused here,
    // and an unknown kind at the end.
    if (bytes.size() != 4) return std::nullopt;
    std::uint32_t bits = 0;
    for (int byte = 0; byte < 4; ++byte) bits |= std::uint32_t(static_cast<unsigned char>(bytes[byte])) << (8 * byte);
    if (kind == kInt) return static_cast<int>(bits);
    if (kind == kFloat) return std::bit_cast<float>(bits);
    return std::nullopt;
}

std::optional<PreferenceStore::Value> PlainValue(int kind, sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (kind == kInt && type == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(statement, column);
        // SQLite integers have 64 bits: 2147483648 does not fit an int and is refused instead of
        // being cut off.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(number);
    }
    if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        return static_cast<float>(sqlite3_column_double(statement, column));
    }
    if (kind == kString && type == SQLITE_TEXT) return Text(statement, column);
    return std::nullopt;
}

void BindPlainValue(sqlite3_stmt* statement, int column, const PreferenceStore::Value& value) {
    if (const auto* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, column, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, column, *real);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

// SQLITE_TRANSIENT has SQLite copy the bytes during the call. Write passes the temporary that Seal
// returns, which is gone before the statement runs.
void BindBlob(sqlite3_stmt* statement, int column, const std::string& bytes) {
    sqlite3_bind_blob(statement, column, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

}  // namespace

StoreFile::StoreFile(std::string path, const std::string* key) : path_(std::move(path)) {
    if (key) cipher_ = std::make_unique<StoreCipher>(*key);
    // SQLite usually leaves a handle even when opening fails. The destructor does not run for a
    // constructor that throws, so both handlers below have to close it.
    const int code = sqlite3_open_v2(path_.c_str(), &database_,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    try {
        if (code != SQLITE_OK) Fail(database_, code, "cannot open");
        sqlite3_busy_timeout(database_, kBusyMilliseconds);
        sqlite3_extended_result_codes(database_, 1);
        // Only reads until the file is known to be ours: a damaged one is kept as it was found.
        if (const std::string check = Query(database_, "PRAGMA quick_check"); check != "ok") throw StoreDamaged(check);
        const int application = std::stoi(Query(database_, "PRAGMA application_id"));
        const int version = std::stoi(Query(database_, "PRAGMA user_version"));
        const int tables = std::stoi(Query(database_, "SELECT count(*) FROM sqlite_schema"));
        // An empty file, such as one SQLite has just made, answers 0 to all three; a database with
        // tables in it does not pass as new.
        const bool fresh = application == 0 && version == 0 && tables == 0;
        if (!fresh && (application != kApplicationId || version != kSchemaVersion)) {
            throw StoreDamaged("not a preference store");
        }
        if (Query(database_, "PRAGMA journal_mode=WAL") != "wal") throw std::runtime_error("cannot keep a log");
        Execute(database_, "PRAGMA synchronous=FULL");
        if (fresh) {
            // The table and both marks share one transaction: if it is cut short, the file still
            // answers 0 three times and is set up again at the next opening.
            Execute(database_,
                    fmt::format("BEGIN IMMEDIATE; CREATE TABLE preferences (name PRIMARY KEY NOT NULL, kind INTEGER "
                                "NOT NULL, value NOT NULL) WITHOUT ROWID; PRAGMA application_id={}; "
                                "PRAGMA user_version={}; COMMIT",
                                kApplicationId, kSchemaVersion)
                        .c_str());
        }
    } catch (const StoreDamaged&) {
        sqlite3_close_v2(database_);
        throw;
    } catch (...) {
        // A new store cannot be made in a file whose header refuses writes; there is nothing in it to keep.
        const bool refuses = RefusesWrites();
        sqlite3_close_v2(database_);
        if (refuses) throw StoreDamaged("its header makes it read-only");
        throw;
    }
}

bool StoreFile::RefusesWrites() const {
    // True only when SQLite holds the file read-only although the file system lets this process
    // write it. A file that merely lacks write permission gives false.
    return sqlite3_db_readonly(database_, "main") == 1 && access(path_.c_str(), W_OK) == 0;
}

StoreFile::~StoreFile() {
    sqlite3_close_v2(database_);
}

PreferenceStore::Values StoreFile::Load() const {
    PreferenceStore::Values values;
    Statement rows(database_, "SELECT name, kind, value FROM preferences");
    if (!rows.Prepared()) throw StoreDamaged(rows.Error());
    while (rows.Step()) {
        const int kind = sqlite3_column_int(*rows, 1);
        if (cipher_) {
            const std::optional<StoreCipher::Entry> entry = cipher_->Unseal(Text(*rows, 0), Text(*rows, 2));
            // The kind column stands in the open beside the sealed value; requiring both to agree
            // catches a changed column.
            if (!entry || entry->kind != kind) throw StoreDamaged("a value cannot be deciphered");
            std::optional<PreferenceStore::Value> value = Unpacked(kind, entry->value);
            if (!value) throw StoreDamaged("a value has the wrong form");
            values.insert_or_assign(entry->name, std::move(*value));
        } else {
            std::optional<PreferenceStore::Value> value = PlainValue(kind, *rows, 2);
            if (!value || sqlite3_column_type(*rows, 0) != SQLITE_TEXT)
                throw StoreDamaged("a value has the wrong form");
            values.insert_or_assign(Text(*rows, 0), std::move(*value));
        }
    }
    // Step returns false at the end and on a failure alike; without this check a read cut short
    // would pass for the whole store.
    if (rows.Code() != SQLITE_DONE) Fail(database_, rows.Code(), "cannot read");
    return values;
}

bool StoreFile::Write(const PreferenceStore::Values& values, const std::set<std::string>& changed, std::string& error) {
    Statement begin(database_, "BEGIN IMMEDIATE");
    Statement put(database_, "INSERT OR REPLACE INTO preferences (name, kind, value) VALUES (?, ?, ?)");
    Statement remove(database_, "DELETE FROM preferences WHERE name = ?");
    Statement commit(database_, "COMMIT");
    // begin.Run() stands last, so the transaction opens only once the other statements are ready.
    // IMMEDIATE takes the write lock here and not at the first row.
    if (!begin.Prepared() || !put.Prepared() || !remove.Prepared() || !commit.Prepared() || !begin.Run()) {
        error = sqlite3_errmsg(database_);
        return false;
    }
    // Stored names of a sealed store are hashes, of a plain one the names as text.
    const auto BindName = [this](sqlite3_stmt* statement, const std::string& name) {
        if (cipher_) {
            BindBlob(statement, 1, name);
        } else {
            sqlite3_bind_text(statement, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        }
    };
    bool written = true;
    for (auto key = changed.begin(); written && key != changed.end(); ++key) {
        const std::string name = cipher_ ? cipher_->StoredName(*key) : *key;
        const auto found = values.find(*key);
        // A changed key without a value was deleted. Removing a row that was never saved succeeds
        // as well, as when a key is set and deleted between two saves.
        if (found == values.end()) {
            BindName(*remove, name);
            written = remove.Run();
            continue;
        }
        const int kind = static_cast<int>(found->second.index());
        BindName(*put, name);
        if (cipher_) {
            BindBlob(*put, 3, cipher_->Seal({*key, kind, PackedBytes(found->second)}));
        } else {
            BindPlainValue(*put, 3, found->second);
        }
        sqlite3_bind_int(*put, 2, kind);
        written = put.Run();
    }
    if (written && commit.Run()) return true;
    // Taken before the rollback, which would replace the message.
    error = sqlite3_errmsg(database_);
    // Some errors make SQLite roll back by itself; autocommit is then on again, and there is no
    // transaction left to end.
    if (!sqlite3_get_autocommit(database_)) sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

}  // namespace dravelin
