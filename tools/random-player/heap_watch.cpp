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

std::size_t HeapWatch::Settled() const {
    if (earlierSettled_ > 0) return earlierSettled_;
    return samples_.size() >= 2 ? samples_[1] : 0;
}

std::string HeapWatch::Verdict() const {
    // A new life makes its caches again on its first visits, whatever level it is measured against.
    if (Visits() < kVisitsBeforeVerdict) return {};
    const std::size_t settled = Settled();
    const std::size_t last = samples_.back();
    if (last <= settled + kAllowedGrowthBytes) return {};
    return fmt::format(
        "the heap grew from {:.1f} MB, where the run settled in the showroom, to {:.1f} MB at its last visit",
        Megabytes(settled), Megabytes(last));
}

std::string HeapWatch::Describe() const {
    std::string text;
    for (const std::size_t bytes : samples_) text += fmt::format("{}{:.1f}", text.empty() ? "" : " ", Megabytes(bytes));
    if (text.empty()) return "no visit";
    return earlierSettled_ > 0
               ? fmt::format("{} MB, against {:.1f} MB settled earlier", text, Megabytes(earlierSettled_))
               : text + " MB";
}

}  // namespace dravelin::random_player
