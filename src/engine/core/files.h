#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dravelin {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Replaces the file in one durable step, readable by its owner alone (mode 0600). False leaves the old one as it was.
bool WritePrivateFile(const std::string& path, std::string_view bytes);

// A file that ships beside the programs, such as a font.
std::string AssetPath(std::string_view name);

}  // namespace dravelin
