/*
 * Keeps preferences in memory and writes only the changed ones to disk. Open loads the whole store
 * into values_, reads are answered from there, and Set and the deletions note each touched key in
 * changed_, which Save hands to the file along with the current values. A damaged store is moved
 * aside and replaced; when opening fails altogether, file_ stays null, so preferences work in
 * memory but cannot be saved. OpenPreferenceStores accepts that for the plain store and throws for
 * the protected one.
 */
#include "engine/prefs/preference_store.h"

#include "engine/core/log.h"
#include "engine/host/data_folder.h"
#include "engine/host/moved_aside.h"
#include "engine/host/secret_file.h"
#include "engine/prefs/store_cipher.h"
#include "engine/prefs/store_file.h"

namespace dravelin {
namespace {

template <class T>
const T* Find(const PreferenceStore::Values& values, std::string_view key) {
    const auto found = values.find(key);
    // get_if gives null for another kind, so a key holding the int 5 looks absent to GetFloat,
    // which returns its fallback.
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

// A new empty store in place of a damaged one, which is kept aside as it was found.
std::unique_ptr<StoreFile> MoveAsideForNew(const std::string& path, const std::string* keyBytes,
                                           std::string_view damage) {
    const std::string aside = MoveAside(path);
    if (aside.empty()) throw std::runtime_error(fmt::format("damaged ({}), and it cannot be moved aside", damage));
    Log::Warning("The store {} was damaged ({}); it was moved to {}, and an empty store takes its place.", path, damage,
                 aside);
    return std::make_unique<StoreFile>(path, keyBytes);
}

// The file and what it holds, or a new file in place of a damaged one.
std::unique_ptr<StoreFile> OpenFile(const std::string& path, const std::string& keyPath,
                                    PreferenceStore::Values& values) {
    std::optional<std::string> key;
    if (!keyPath.empty()) key = ReadOrMakeSecret(keyPath, StoreCipher::kKeyBytes);
    const std::string* keyBytes = key ? &*key : nullptr;
    // Only StoreDamaged leads to a new store here; other exceptions pass on to Open, which gives
    // up on the file.
    try {
        auto file = std::make_unique<StoreFile>(path, keyBytes);
        values = file->Load();
        if (!file->RefusesWrites()) return file;
        // Readable, but nothing could be saved in it again: what it holds goes to a new store beside it.
        file.reset();
        auto fresh = MoveAsideForNew(path, keyBytes, "its header makes it read-only");
        // Write touches only keys named as changed, and the new store has no rows yet, so every
        // key has to be named.
        std::set<std::string> all;
        for (const auto& [name, value] : values) all.insert(name);
        if (std::string error; !fresh->Write(values, all, error)) {
            throw std::runtime_error(fmt::format("its values cannot be written to a new store ({})", error));
        }
        return fresh;
    } catch (const StoreDamaged& damage) {
        values.clear();
        return MoveAsideForNew(path, keyBytes, damage.what());
    }
}

}  // namespace

PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::Open(const std::string& path, const std::string& keyPath) {
    file_.reset();
    values_.clear();
    changed_.clear();
    openFailure_.clear();
    try {
        file_ = OpenFile(path, keyPath, values_);
    } catch (const std::exception& error) {
        // OpenFile may have filled the values before it failed, as when they could not be written
        // to a new store.
        values_.clear();
        openFailure_ = error.what();
        Log::Error("The store {} cannot be used ({}); nothing will be saved in it.", path, error.what());
    }
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(values_, key);
    return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(values_, key);
    return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = FindString(key);
    return value ? *value : std::string(fallback);
}

const std::string* PreferenceStore::FindString(std::string_view key) const {
    return Find<std::string>(values_, key);
}

void PreferenceStore::Set(std::string_view key, Value value) {
    // An entry already there is left alone, so its old value can be compared with the new one
    // below.
    auto [place, added] = values_.try_emplace(std::string(key), value);
    if (!added) {
        // Equal means the same kind too: int 1 over float 1 is a change, while int 1 over int 1
        // leaves nothing to save.
        if (place->second == value) return;
        place->second = std::move(value);
    }
    changed_.insert(place->first);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    // Comes before the erase, which destroys the string that found->first refers to. A key in
    // changed_ but not in values_ tells Write to delete its row.
    changed_.insert(found->first);
    values_.erase(found);
}

void PreferenceStore::DeleteAll() {
    for (const auto& [key, value] : values_) changed_.insert(key);
    values_.clear();
}

bool PreferenceStore::Save() {
    if (changed_.empty()) return true;
    if (!file_) {
        Log::Error("Preferences cannot be saved: their store could not be opened.");
        return false;
    }
    std::string error;
    if (!file_->Write(values_, changed_, error)) {
        Log::Error("Saving {} failed ({}); the changes are kept for the next save.", file_->Path(), error);
        return false;
    }
    // Only after a successful write. Until then the keys stay, and a later Save writes them with
    // the values they have by that time.
    changed_.clear();
    return true;
}

PreferenceStore& PlainPrefs() {
    static PreferenceStore store;
    return store;
}

PreferenceStore& ProtectedPrefs() {
    static PreferenceStore store;
    return store;
}

void OpenPreferenceStores() {
    // A failure here is only logged by Open, and the settings then live in memory alone.
    PlainPrefs().Open(DataFolder::File("prefs.db"));
    const std::string progress = DataFolder::File("progress.db");
    ProtectedPrefs().Open(progress, DataFolder::File("progress.key"));
    if (const std::string& failure = ProtectedPrefs().OpenFailure(); !failure.empty()) {
        throw std::runtime_error(
            fmt::format("Dravelin cannot open its progress in {} ({}), which is left as it is: is the disk full?",
                        progress, failure));
    }
}

}  // namespace dravelin
