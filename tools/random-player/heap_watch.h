#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dravelin::random_player {

// The bytes that the program holds allocated now, from the allocator itself rather than the resident size, which
// keeps freed pages that the game asks the allocator to keep.
std::size_t HeapBytes();

// Watches the heap at comparable moments: each time the player has settled in the showroom. The first visits fill the
// caches that are made once (car pictures, meshes, sounds); after that, the heap at the showroom should stay level.
class HeapWatch {
public:
    // Growth beyond this between the second visit and the last is a leak.
    static constexpr std::size_t kAllowedGrowthBytes = std::size_t{48} << 20;
    static constexpr int kVisitsBeforeVerdict = 3;

    void Sample() { samples_.push_back(HeapBytes()); }
    // Why the heap looks like it leaks; empty when it does not, or when there were too few visits to tell.
    std::string Verdict() const;
    std::string Describe() const;
    int Visits() const { return static_cast<int>(samples_.size()); }
    // How much the last sample lies above the one before it; 0 when it does not, or there is no one before it.
    std::size_t LastRise() const {
        const std::size_t count = samples_.size();
        return count >= 2 && samples_[count - 1] > samples_[count - 2] ? samples_[count - 1] - samples_[count - 2] : 0;
    }

private:
    std::vector<std::size_t> samples_;
};

}  // namespace dravelin::random_player
