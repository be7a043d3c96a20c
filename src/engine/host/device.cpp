#include "engine/host/device.h"

#include <pwd.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/text.h"
#include "engine/host/data_folder.h"
#include "engine/host/secret_file.h"

namespace dravelin::Device {
namespace {

constexpr const char* kIdentifierFile = "device.id";
constexpr std::size_t kIdentifierBytes = 16;
constexpr unsigned long long kBytesPerMegabyte = 1024 * 1024;

// The first line of a small system file, without its end; empty when there is none.
std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

std::string UniqueIdentifier() {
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

std::string Model() {
    const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (!product.empty()) return vendor.empty() || product.starts_with(vendor) ? product : vendor + " " + product;
    return System().machine;
}

std::string OperatingSystem() {
    const utsname system = System();
    return std::string(system.sysname) + " " + system.release;
}

int MemoryMegabytes() {
    struct sysinfo memory {};
    if (sysinfo(&memory) != 0) return 0;
    return static_cast<int>(static_cast<unsigned long long>(memory.totalram) * memory.mem_unit / kBytesPerMegabyte);
}

}  // namespace dravelin::Device
