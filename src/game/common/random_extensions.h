#pragma once

#include <iterator>
#include <utility>

#include "engine/core/random.h"

namespace dravelin {

struct RandomExtensions {
    // Fisher-Yates from the back, one draw a position, so one generator state always gives one order.
    template <class List>
    static void Shuffle(Random& random, List& array) {
        for (int count = static_cast<int>(std::size(array)); count >= 2; --count) {
            const int drawn = random.Range(0, count);
            std::swap(array[count - 1], array[drawn]);
        }
    }
};

}  // namespace dravelin
