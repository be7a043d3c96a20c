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
// A run that quits and opens the game again hands the level it settled at to the next life, so that growth is
// measured over the whole run rather than from each new start.
class HeapWatch {
public:
    // Growth beyond this above the settled level is a leak.
    static constexpr std::size_t kAllowedGrowthBytes = std::size_t{48} << 20;
    static constexpr int kVisitsBeforeVerdict = 3;

    // `settled`: the level that an earlier life of the run settled at; 0 in the first.
    explicit HeapWatch(std::size_t settled = 0) : earlierSettled_(settled) {}

    void Sample() { samples_.push_back(HeapBytes()); }
    // The level that the run settled at: the earlier life's, else the second visit's; 0 before that.
    std::size_t Settled() const;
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
    std::size_t earlierSettled_;
    std::vector<std::size_t> samples_;
};

}  // namespace dravelin::random_player
