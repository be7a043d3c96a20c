#pragma once

#include <string>

namespace dravelin {

// Renames a damaged file to "<path>.damaged-<UTC time>", never over another, so that nothing is lost. Its SQLite
// write-ahead log goes along. Gives the new path, or an empty one when it could not be moved.
std::string MoveAside(const std::string& path);

}  // namespace dravelin
