#include "engine/host/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <fmt/core.h>

namespace dravelin::DataFolder {
namespace {

constexpr mode_t kFolderMode = 0700;
constexpr const char* kLockName = ".lock";

struct Held {
    std::string path;
    int lockFile = -1;
    // A forked child inherits the open file but is another game.
    pid_t holder = 0;
};

Held& Current() {
    static Held held;
    return held;
}

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

// Missing parents are made private too, as the folders of a user's data should be.
bool MakeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), kFolderMode) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return false;
    if (!S_ISDIR(status.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    // It holds keys: nobody else may look inside, whatever made it before.
    if ((status.st_mode & 0777) != kFolderMode && status.st_uid == geteuid()) chmod(path.c_str(), kFolderMode);
    return true;
}

}  // namespace

std::string DefaultPath() {
    // Only an absolute path counts; anything else is taken as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return std::string(data) + "/dravelin";
    return HomeFolder() + "/.local/share/dravelin";
}

void Open(const std::string& path) {
    Held& held = Current();
    if (held.lockFile >= 0 && held.path == path && held.holder == getpid()) return;

    if (!MakeFolders(path)) {
        throw std::runtime_error(
            fmt::format("Dravelin cannot create its data folder {}: {}.", path, std::strerror(errno)));
    }
    const std::string lockPath = path + "/" + kLockName;
    const int lockFile = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFile < 0) {
        throw std::runtime_error(
            fmt::format("Dravelin cannot use its data folder {}: {}.", path, std::strerror(errno)));
    }
    // The lock belongs to the open file, so it lasts until this process ends, however it ends.
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
        close(lockFile);
        throw std::runtime_error(
            fmt::format("Dravelin is already running with the data folder {}; close that game first.", path));
    }
    if (held.lockFile >= 0) close(held.lockFile);
    held = {path, lockFile, getpid()};
}

std::string File(std::string_view name) {
    const Held& held = Current();
    if (held.lockFile < 0) throw std::logic_error("the data folder is not open yet");
    return held.path + "/" + std::string(name);
}

}  // namespace dravelin::DataFolder
