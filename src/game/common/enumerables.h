#pragma once

#include <initializer_list>
#include <vector>

namespace dravelin {

struct Enumerables {
    // A new array: the elements of the given one, then the values. The given one is left as it was.
    template <class T>
    static std::vector<T> Add(const std::vector<T>& array, std::initializer_list<T> values) {
        std::vector<T> joined;
        joined.reserve(array.size() + values.size());
        joined.insert(joined.end(), array.begin(), array.end());
        joined.insert(joined.end(), values.begin(), values.end());
        return joined;
    }
};

}  // namespace dravelin
