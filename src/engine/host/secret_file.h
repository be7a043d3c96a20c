#pragma once

#include <cstddef>
#include <string>

namespace dravelin {

// Random bytes of that count, kept in a file that only its owner may read (mode 0600). Made when there is none; a
// file of another size is moved aside and replaced. Throws std::runtime_error when a new one cannot be kept.
std::string ReadOrMakeSecret(const std::string& path, std::size_t size);

}  // namespace dravelin
