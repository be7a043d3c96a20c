#include "engine/host/moved_aside.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include <fmt/core.h>

namespace dravelin {
namespace {

bool Exists(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

// The wall clock, not the game's: the name must tell the player when it happened.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    gmtime_r(&now, &fields);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &fields);
    return text;
}

}  // namespace

std::string MoveAside(const std::string& path) {
    const std::string stem = path + ".damaged-" + UtcStamp();
    std::string aside = stem;
    for (int copy = 2; Exists(aside) || Exists(aside + "-wal"); ++copy) aside = fmt::format("{}-{}", stem, copy);
    if (std::rename(path.c_str(), aside.c_str()) != 0) return {};
    if (Exists(path + "-wal")) std::rename((path + "-wal").c_str(), (aside + "-wal").c_str());
    // Only an index of the log, made again from it.
    unlink((path + "-shm").c_str());
    return aside;
}

}  // namespace dravelin
