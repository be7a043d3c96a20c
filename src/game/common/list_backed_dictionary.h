#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace dravelin {

// A lookup table kept as two parallel lists, the form in which a recipe fills it and in which it is stored. The map
// is the working form, rebuilt from the lists pair by pair: a later duplicate key wins, and the surplus of the longer
// list is ignored.
template <class TKey, class TValue>
class ListBackedDictionary {
public:
    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    // Before the lists are stored.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : map_) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    // After the lists are filled.
    void OnAfterDeserialize() {
        map_.clear();
        const std::size_t pairs = std::min(keyData.size(), valueData.size());
        for (std::size_t index = 0; index < pairs; ++index) map_[keyData[index]] = valueData[index];
    }

    const std::map<TKey, TValue>& Map() const { return map_; }
    std::map<TKey, TValue>& Map() { return map_; }

protected:
    ListBackedDictionary() = default;

private:
    std::map<TKey, TValue> map_;
};

}  // namespace dravelin
