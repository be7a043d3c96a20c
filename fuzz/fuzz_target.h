#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Each harness is one program that defines the entry point below. Built with clang's libFuzzer it is driven by
// coverage; otherwise driver.cpp feeds it its seed files and seeded mutations of them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace dravelin::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A fault that the sanitizers would not see: the harness's own check failed. Aborts with the reason.
[[noreturn]] void Fail(std::string_view why);

}  // namespace dravelin::fuzz
