/*
 * Returns the secret stored at a path, or makes and stores one. A file of the right size is
 * returned as it is, one of another size is moved aside first, and a missing one is made. A new
 * secret is returned only once it is written.
 */
#include "engine/host/secret_file.h"

#include <sodium.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/host/moved_aside.h"

namespace dravelin {

std::string ReadOrMakeSecret(const std::string& path, std::size_t size) {
    // Must come before the random bytes are drawn. A repeated call gives 1, which is no failure.
    if (sodium_init() < 0) throw std::runtime_error("Dravelin cannot start its cipher library.");
    if (std::optional<std::string> bytes = ReadFile(path)) {
        // Size is the sole test of damage: with 16 asked for, a file of 15 bytes is replaced.
        if (bytes->size() == size) return *bytes;
        const std::string aside = MoveAside(path);
        if (aside.empty()) throw std::runtime_error(fmt::format("Dravelin cannot replace the damaged {}.", path));
        Log::Warning("The key file {} was damaged; it was moved to {}.", path, aside);
    } else if (std::error_code error;
               std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found) {
        // There but unreadable: a new secret would orphan whatever the old one guards.
        throw std::runtime_error(fmt::format("Dravelin cannot read {}.", path));
    }
    std::string bytes(size, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    if (!WritePrivateFile(path, bytes)) {
        throw std::runtime_error(fmt::format("Dravelin cannot write {}: {}.", path, std::strerror(errno)));
    }
    return bytes;
}

}  // namespace dravelin
