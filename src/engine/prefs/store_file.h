#pragma once

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/prefs/preference_store.h"

struct sqlite3;

namespace dravelin {

class StoreCipher;

// The file holds something other than one of our stores, or something that cannot be deciphered.
class StoreDamaged : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The SQLite file under a preference store: one row a key, with its kind and value.
class StoreFile {
public:
    // Without a key, names and values lie in the clear. Throws StoreDamaged, or std::runtime_error when the file
    // cannot be opened at all.
    StoreFile(std::string path, const std::string* key);
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    const std::string& Path() const { return path_; }

    // Throws StoreDamaged.
    PreferenceStore::Values Load() const;
    // The file may be written, but its header makes SQLite take it as read-only: damage that leaves it readable.
    bool RefusesWrites() const;
    // The changed keys as they now stand in the values, in one transaction. On failure nothing changes, and the
    // error says why.
    bool Write(const PreferenceStore::Values& values, const std::set<std::string>& changed, std::string& error);

private:
    std::string path_;
    std::unique_ptr<StoreCipher> cipher_;
    sqlite3* database_ = nullptr;
};

}  // namespace dravelin
