#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

namespace dravelin {

// The add-on parts of one kind below a manager, inactive ones included, in the order of the tree: a part's index is
// its place in this list.
template <class Part>
class PartList {
public:
    void Gather(const SceneObject& manager) { parts_ = manager.GetAllInChildren<Part>(Search::WithInactive); }

    const std::vector<Ref<Part>>& Parts() const { return parts_; }
    bool Has(int index) const { return index >= 0 && index < static_cast<int>(parts_.size()) && parts_[index]; }

    void AllOff() const {
        for (const Ref<Part>& part : parts_)
            if (part) part->Object().SetActive(false);
    }
    // An index outside the list switches nothing on.
    void SwitchOn(int index) const {
        if (Has(index)) parts_[index]->Object().SetActive(true);
    }

private:
    std::vector<Ref<Part>> parts_;
};

}  // namespace dravelin
