#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace dravelin {

// A list that keeps its first entries in place, so that a short one costs no allocation.
template <class T, std::size_t InPlace>
class SmallList {
public:
    void push_back(T value) {
        if (size_ < InPlace) {
            first_[size_] = std::move(value);
        } else {
            rest_.push_back(std::move(value));
        }
        ++size_;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t index) const { return index < InPlace ? first_[index] : rest_[index - InPlace]; }

private:
    std::array<T, InPlace> first_{};
    std::vector<T> rest_;
    std::size_t size_ = 0;
};

}  // namespace dravelin
