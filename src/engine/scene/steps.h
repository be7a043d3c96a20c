#pragma once

#include <cstdint>

namespace dravelin {

// The steps that run on every started component, each frame or each physics step. A component whose class leaves one
// out is taken off its list the first time it is called.
enum class Step { Physics, Update, LateUpdate, Count };

constexpr std::uint8_t BitOf(Step step) {
    return static_cast<std::uint8_t>(1u << static_cast<int>(step));
}

}  // namespace dravelin
