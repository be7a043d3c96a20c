#include "engine/host/secret_file.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/host/moved_aside.h"

namespace dravelin {
namespace {

constexpr mode_t kSecretMode = 0600;

// Nothing when the file is missing; throws when it is there but cannot be read, rather than replace it.
std::optional<std::string> ReadWhole(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw std::runtime_error(fmt::format("Dravelin cannot read {}: {}.", path, std::strerror(errno)));
    }
    std::string bytes;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = read(file, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(count));
    const int error = errno;
    close(file);
    if (count < 0) throw std::runtime_error(fmt::format("Dravelin cannot read {}: {}.", path, std::strerror(error)));
    return bytes;
}

bool WriteAll(int file, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = write(file, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Written beside, then renamed over, so a crash leaves either no file or a whole one.
bool Keep(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".new";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kSecretMode);
    if (file < 0) return false;
    const bool written = fchmod(file, kSecretMode) == 0 && WriteAll(file, bytes) && fsync(file) == 0;
    close(file);
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

}  // namespace

std::string ReadOrMakeSecret(const std::string& path, std::size_t size) {
    if (sodium_init() < 0) throw std::runtime_error("Dravelin cannot start its cipher library.");
    if (std::optional<std::string> bytes = ReadWhole(path)) {
        if (bytes->size() == size) return *bytes;
        const std::string aside = MoveAside(path);
        Log::Warning("The key file {} was damaged; it was moved to {}.", path, aside.empty() ? "nowhere" : aside);
        if (aside.empty()) throw std::runtime_error(fmt::format("Dravelin cannot replace the damaged {}.", path));
    }
    std::string bytes(size, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    if (!Keep(path, bytes))
        throw std::runtime_error(fmt::format("Dravelin cannot write {}: {}.", path, std::strerror(errno)));
    return bytes;
}

}  // namespace dravelin
