#pragma once

#include <algorithm>
#include <iterator>

namespace dravelin {

// -1 when the list does not hold the value.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

// False when the list held the value already.
template <class List, class Value>
bool AddUnique(List& list, const Value& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

}  // namespace dravelin
