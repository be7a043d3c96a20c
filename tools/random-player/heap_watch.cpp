#include "heap_watch.h"

#include <fmt/core.h>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define DRAVELIN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DRAVELIN_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef DRAVELIN_ADDRESS_SANITIZER
// The sanitizer's runtime has it; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace dravelin::random_player {
namespace {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

double Megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / kBytesPerMegabyte;
}

}  // namespace

std::size_t HeapBytes() {
#ifdef DRAVELIN_ADDRESS_SANITIZER
    // The sanitizer's allocator stands in for the system's and keeps its own count.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

std::string HeapWatch::Verdict() const {
    if (Visits() < kVisitsBeforeVerdict) return {};
    const std::size_t settled = samples_[1];
    const std::size_t last = samples_.back();
    if (last <= settled + kAllowedGrowthBytes) return {};
    return fmt::format(
        "the heap grew from {:.1f} MB to {:.1f} MB between the second and the last visit to the showroom",
        Megabytes(settled), Megabytes(last));
}

std::string HeapWatch::Describe() const {
    std::string text;
    for (const std::size_t bytes : samples_) text += fmt::format("{}{:.1f}", text.empty() ? "" : " ", Megabytes(bytes));
    return text.empty() ? "no visit" : text + " MB";
}

}  // namespace dravelin::random_player
