#pragma once

#include <utility>

namespace dravelin {

struct Dictionaries {
    // True when the key was new; otherwise its value is replaced.
    template <class Map, class Key, class Value>
    static bool AddOrChange(Map& map, const Key& key, Value&& value) {
        const auto [entry, added] = map.try_emplace(key, std::forward<Value>(value));
        if (!added) entry->second = std::forward<Value>(value);
        return added;
    }
};

}  // namespace dravelin
