#include "game/common/roadwisp_properties.h"

#include "engine/scene/resources.h"

namespace dravelin {

std::shared_ptr<const ZD_RoadwispProperties> ZD_RoadwispProperties::Instance() {
    // Weak, so that an asset that content lets go is loaded afresh rather than kept alive here.
    static std::weak_ptr<const ZD_RoadwispProperties> kept;
    std::shared_ptr<const ZD_RoadwispProperties> asset = kept.lock();
    if (!asset) {
        asset = Resources::Load<const ZD_RoadwispProperties>(kResourceName);
        kept = asset;
    }
    return asset;
}

}  // namespace dravelin
