#pragma once

#include <string>
#include <string_view>

namespace dravelin {

inline constexpr std::size_t kMaxNameCharacters = 15;

enum class NameCheck { Fine, TooLong, Invalid };

// A name is 1 to 15 characters of valid UTF-8, with no control characters and no blanks at either end.
NameCheck CheckPlayerName(std::string_view name);

}  // namespace dravelin
