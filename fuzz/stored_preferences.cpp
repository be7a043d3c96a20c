// The preference stores as the game finds them in its folder at start: any bytes as the store and its log, or a store
// of the right shape whose rows hold anything at all. The first byte chooses: bit 0 rows rather than bytes, bit 1 the
// enciphered store rather than the plain one. In bytes, "=LOG=" parts the store from its log. However damaged the
// store, opening it gives one that takes a value and still holds it when opened again.
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "fuzz_target.h"

namespace {

using namespace dravelin;

constexpr std::string_view kLogMark = "=LOG=";
constexpr std::string_view kCheckKey = "fuzz.check";

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dravelin-fuzz-prefs-" + std::to_string(getpid()));
    return folder;
}

void Write(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Rows of any name, kind and value: each a kind byte, then the name and the value, each a type byte (0 text, 1 blob,
// 2 integer, 3 real, 4 null) and a length byte before its bytes.
void WriteRows(const std::string& path, std::span<const std::uint8_t> input) {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO preferences (name, kind, value) VALUES (?, ?, ?)", -1, &put,
                       nullptr);
    std::size_t at = 0;
    const auto take = [&](int column) {
        if (at + 2 > input.size()) return false;
        const int type = input[at] % 5;
        const std::size_t length = std::min<std::size_t>(input[at + 1], input.size() - at - 2);
        const char* bytes = reinterpret_cast<const char*>(input.data() + at + 2);
        at += 2 + length;
        std::string text(bytes, length);
        if (type == 0) sqlite3_bind_text(put, column, text.data(), static_cast<int>(length), SQLITE_TRANSIENT);
        if (type == 1) sqlite3_bind_blob(put, column, text.data(), static_cast<int>(length), SQLITE_TRANSIENT);
        if (type == 2) sqlite3_bind_int64(put, column, static_cast<sqlite3_int64>(std::hash<std::string>{}(text)));
        if (type == 3) sqlite3_bind_double(put, column, static_cast<double>(std::hash<std::string>{}(text)) / 7.0);
        if (type == 4) sqlite3_bind_null(put, column);
        return true;
    };
    while (at < input.size()) {
        sqlite3_bind_int(put, 2, static_cast<std::int8_t>(input[at++]));
        if (!take(1) || !take(3)) break;
        sqlite3_step(put);
        sqlite3_reset(put);
    }
    sqlite3_finalize(put);
    sqlite3_close(database);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetConsoleLevel(Log::Level::Error);
    if (size == 0) return 0;
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    const std::string path = (Folder() / "store.db").string();
    const std::string key = (data[0] & 2) ? (Folder() / "store.key").string() : std::string();
    const std::span<const std::uint8_t> rest(data + 1, size - 1);

    if (data[0] & 1) {
        // A fresh store of the right shape first, then the rows beside what the store writes.
        PreferenceStore().Open(path, key);
        WriteRows(path, rest);
    } else {
        const std::string_view bytes = fuzz::Text(rest.data(), rest.size());
        const std::size_t mark = bytes.find(kLogMark);
        Write(path, bytes.substr(0, mark));
        if (mark != std::string_view::npos) Write(path + "-wal", bytes.substr(mark + kLogMark.size()));
    }

    const int check = static_cast<int>(size);
    {
        PreferenceStore store;
        store.Open(path, key);
        store.SetInt(kCheckKey, check);
        if (!store.Save()) fuzz::Fail("the store opened in place of a damaged one did not save");
    }
    PreferenceStore again;
    again.Open(path, key);
    if (again.GetInt(kCheckKey, -1) != check) fuzz::Fail("the store lost what it saved");
    return 0;
}
