/*
 * Each query asks the system or a file on demand. The name and the memory size fall back to a
 * fixed answer when the system gives none, while the identifier throws when its file cannot be
 * kept.
 */
#include "engine/host/device.h"

#include <pwd.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/text.h"
#include "engine/host/data_folder.h"
#include "engine/host/secret_file.h"

namespace dravelin::Device {
namespace {

constexpr const char* kIdentifierFile = "device.id";
constexpr std::size_t kIdentifierBytes = 16;
constexpr unsigned long long kBytesPerMegabyte = 1024 * 1024;

}  // namespace

std::string UniqueIdentifier() {
    // Set on the first call, so later calls touch no file; if that throws, the next call tries
    // again.
    static const std::string identifier =
        HexDigits(ReadOrMakeSecret(DataFolder::File(kIdentifierFile), kIdentifierBytes));
    return identifier;
}

std::string UserName() {
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name && *entry->pw_name) return entry->pw_name;
    for (const char* variable : {"USER", "LOGNAME"}) {
        if (const char* name = std::getenv(variable); name && *name) return name;
    }
    return "Player";
}

int MemoryMegabytes() {
    struct sysinfo memory {};
    if (sysinfo(&memory) != 0) return 0;
    // The total is counted in units of mem_unit bytes: 4194304 units of 4096 bytes give 16384.
    return static_cast<int>(static_cast<unsigned long long>(memory.totalram) * memory.mem_unit / kBytesPerMegabyte);
}

}  // namespace dravelin::Device
