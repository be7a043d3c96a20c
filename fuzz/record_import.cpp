// The record as a server reply or a restore brings it: any text. Whatever it holds, the import must neither crash nor
// take half of it, and a record it took must read back as it was stored.
#include <filesystem>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/host/data_folder.h"
#include "engine/prefs/preference_store.h"
#include "fuzz_target.h"
#include "game/record/database.h"

namespace {

using namespace dravelin;

void OpenOnce() {
    static const bool opened = [] {
        const auto folder =
            std::filesystem::temp_directory_path() / ("dravelin-fuzz-record-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        DataFolder::Open(folder.string());
        OpenPreferenceStores();
        Clock::MakeVirtual(DateTime::FromFields({2026, 3, 2, 12, 0, 0}));
        Log::SetConsoleLevel(Log::Level::Error);
        return true;
    }();
    (void)opened;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OpenOnce();
    Database& record = Database::Instance();
    const std::string before = record.ExportText();
    if (!record.ImportText(fuzz::Text(data, size))) {
        if (record.ExportText() != before) fuzz::Fail("a refused record changed what was stored");
        return 0;
    }
    // What was stored is one of our own records now: exported and imported again, it must stay the same.
    const std::string stored = record.ExportText();
    if (!record.ImportText(stored)) fuzz::Fail("the record's own export was refused");
    if (record.ExportText() != stored) fuzz::Fail("the record's own export changed it");
    return 0;
}
