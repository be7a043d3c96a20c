#pragma once

#include <memory>

#include "engine/scene/resources.h"

namespace dravelin {

// A data asset of which the first one made is the instance; none while no asset of the type has been made.
template <class T>
class SingletonAsset {
public:
    static std::shared_ptr<T> Instance() {
        std::shared_ptr<T> kept = registration_.lock();
        if (!kept) {
            kept = Resources::FirstLoaded<T>();
            registration_ = kept;
        }
        return kept;
    }

protected:
    // For the asset's recipe, once the asset is made: the first made, which need not be this one, is kept.
    static void OnAssetLoaded() { registration_ = Resources::FirstLoaded<T>(); }

private:
    static inline std::weak_ptr<T> registration_;
};

}  // namespace dravelin
