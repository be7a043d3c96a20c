/*
 * Instances enter a static list in OnCreate and leave it in OnDestroy, and each T has a list of
 * its own. Instances() returns a fresh vector, so a caller may create or destroy instances while
 * walking it. A subclass that overrides either step has to call the one here.
 */
#pragma once

#include <vector>

#include "engine/core/lists.h"
#include "engine/scene/scene_object.h"

namespace dravelin {

// Keeps the set of its live instances, in the order they were created.
template <class T>
class MultipleBehaviour : public Component {
public:
    static std::vector<Ref<T>> Instances() {
        std::vector<Ref<T>> live;
        for (const Ref<MultipleBehaviour>& instance : instances_) {
            if (instance) live.push_back(static_cast<T*>(instance.Get()));
        }
        return live;
    }

protected:
    void OnCreate() override {
        // Sweeps out dead references and any earlier entry of this instance, so none is listed
        // twice.
        std::erase_if(instances_,
                      [this](const Ref<MultipleBehaviour>& instance) { return !instance || instance == this; });
        instances_.push_back(Ref<MultipleBehaviour>(this));
    }

    void OnDestroy() override {
        std::erase_if(instances_, [this](const Ref<MultipleBehaviour>& instance) { return instance == this; });
    }

private:
    static inline std::vector<Ref<MultipleBehaviour>> instances_;
};

}  // namespace dravelin
